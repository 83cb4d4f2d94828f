#include "platform/render/view.h"

#include "platform/core/engine.h"

namespace eng {

namespace {
// Held by a system so that the view lives as long as the engine and needs no field in the core.
class ViewHolder : public System {
public:
    explicit ViewHolder(Engine&) {}
    View view;
};

const View kDefaultView;
}  // namespace

View& view(Engine& engine) { return engine.system<ViewHolder>().view; }

const View& view(const Engine& engine) {
    const ViewHolder* h = engine.findSystem<ViewHolder>();
    return h ? h->view : kDefaultView;
}

}  // namespace eng
