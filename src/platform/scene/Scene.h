#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;

// A set of root objects. While a scene is being loaded its objects exist but are not
// active in the hierarchy; they wake when the load completes.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::size_t rootCount() const { return roots_.size(); }
    GameObject* GetRoot(std::size_t index) const { return roots_.at(index).get(); }

    // Splits a scene's building into steps; a background load runs one step a frame and
    // reports its progress by them.
    void AddLoadStep(std::function<void()> step) { steps_.push_back(std::move(step)); }

private:
    friend class GameObject;
    friend class Runtime;

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::deque<std::function<void()>> steps_;
};

}  // namespace Platform
