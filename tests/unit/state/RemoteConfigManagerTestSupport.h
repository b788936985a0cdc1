#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "state/IConfigurable.h"
#include "utils/JsonDictionary.h"

namespace StateManagerTest {

// A configurable component that registers itself when created, as the game's own do, and
// writes every call it gets to a shared log: "<label>.Init(<document or null>)" and
// "<label>.Reconfigure(<document>)", documents as compact JSON.
class LoggingConfigurable : public Platform::Component, public Zelkor::State::IConfigurable {
public:
    LoggingConfigurable(std::string label, std::vector<std::string>& log, bool failInit = false,
                        bool failReconfigure = false);

    void Awake() override;
    void Init(const std::shared_ptr<const Zelkor::Utils::JsonDictionary>& config) override;
    void Reconfigure(const std::shared_ptr<const Zelkor::Utils::JsonDictionary>& config) override;

private:
    std::string label_;
    std::vector<std::string>& log_;
    bool failInit_;
    bool failReconfigure_;
};

}  // namespace StateManagerTest
