/*
 * Creates a scene's hidden root and destroys the whole tree with it.
 */
#include "engine/scene/scene.h"

namespace tavo {

Scene::Scene(std::string path) : root_(new SceneObject(std::move(path))) {
    root_->scene_ = this;
}

Scene::~Scene() {
    root_->DestroyNow();
}

}  // namespace tavo
