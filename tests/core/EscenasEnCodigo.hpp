#pragma once
// A scene source for tests whose scenes are built by code, so scene loads go through the real
// wake and start order. Templates are built by another source (the assets folder's) when given.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backends.hpp"
#include "engine/Engine.hpp"

namespace lumbre::test {

class EscenasEnCodigo final : public engine::SceneSource {
public:
    /// Builds the scene's objects with engine.NewObject and returns the top-level ones.
    using Builder = std::function<std::vector<GameObject*>(engine::Engine&)>;

    explicit EscenasEnCodigo(std::unique_ptr<engine::SceneSource> templates = nullptr)
        : templates_(std::move(templates)) {}

    EscenasEnCodigo& Add(std::string name, Builder builder) {
        order_.push_back(name);
        scenes_[std::move(name)] = std::move(builder);
        return *this;
    }

    std::vector<std::string> SceneOrder() override { return order_; }

    bool BuildScene(engine::Engine& engine, std::string_view name, std::vector<GameObject*>& roots,
                    std::string& error) override {
        auto it = scenes_.find(std::string(name));
        if (it == scenes_.end()) {
            error = "no scene named " + std::string(name);
            return false;
        }
        roots = it->second(engine);
        return true;
    }

    GameObject* BuildPrefab(engine::Engine& engine, const Prefab& prefab, Vec3 position, float rotation,
                            std::string& error) override {
        if (!templates_) {
            error = "no templates in this test";
            return nullptr;
        }
        return templates_->BuildPrefab(engine, prefab, position, rotation, error);
    }

private:
    std::unique_ptr<engine::SceneSource> templates_;
    std::vector<std::string> order_;
    std::map<std::string, Builder, std::less<>> scenes_;
};

}  // namespace lumbre::test
