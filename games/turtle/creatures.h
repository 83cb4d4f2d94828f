#pragma once
// The creatures of the turtle game, in the order of the templates: four bands of five for the first four
// answers (the first band the easiest to tell apart), then the rest. Each has its picture, its crawling
// speed and the wrong names offered beside its own (other creatures of the game, most of them look-alikes).

#include <string>
#include <vector>

namespace turtle {

enum class Kind { SeaTurtle, PondTurtle, Tortoise, Caterpillar };

struct Creature {
    std::string name;
    Kind kind = Kind::PondTurtle;
    float speed = 0.6f;  // world units per second; the lane is about 17 units long
    std::vector<std::string> wrongNames;
};

const std::vector<Creature>& creatures();

// "Green Sea Turtle" -> "green_sea_turtle": the picture's file name without ".svg".
std::string artName(const std::string& name);

}  // namespace turtle
