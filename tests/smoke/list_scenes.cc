// Prints the app's build list, one scene a line: what the smoke test visits when the app itself cannot list
// its scenes. Built by run-smoke against the build's own libraries.

#include <iostream>

#include "app/catalogue.h"

int main() {
    eng::SceneCatalogue catalogue;
    buildCatalogue(catalogue);
    for (const auto& name : catalogue.buildList()) std::cout << name << "\n";
    return 0;
}
