#include "engine/render/MeshFilter.h"

namespace tolvan::engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!mesh_ || owned_.lock() == mesh_) return mesh_;
    auto copy = std::make_shared<Mesh>(*mesh_);
    copy->name = mesh_->name.empty() ? std::string() : mesh_->name + " Instance";
    mesh_ = copy;
    owned_ = copy;
    return copy;
}

}  // namespace tolvan::engine
