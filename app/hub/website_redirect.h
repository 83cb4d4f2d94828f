#pragma once
// The two website buttons of the hub. They are the same; each screen's button carries its own class.

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace hub {

template <class Self>
class WebsiteButton : public eng::Script<Self> {
public:
    void RedirecttoWebsite() { this->device().openUrl(this->engine().settings().website); }
};

class WebsiteRedirectScript : public WebsiteButton<WebsiteRedirectScript> {
public:
    static void describe(eng::Describe<WebsiteRedirectScript>& d) {
        d.name("WebsiteRedirectScript").op("RedirecttoWebsite", &WebsiteRedirectScript::RedirecttoWebsite);
    }
};

class WebsiteRedirectScript2 : public WebsiteButton<WebsiteRedirectScript2> {
public:
    static void describe(eng::Describe<WebsiteRedirectScript2>& d) {
        d.name("WebsiteRedirectScript2").op("RedirecttoWebsite", &WebsiteRedirectScript2::RedirecttoWebsite);
    }
};

}  // namespace hub
