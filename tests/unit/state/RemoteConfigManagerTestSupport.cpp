#include "RemoteConfigManagerTestSupport.h"

#include <utility>

#include "collections/CollectionsExtensions.h"
#include "platform/core/Exceptions.h"
#include "state/RemoteConfigManager.h"

namespace StateManagerTest {

using Zelkor::Collections::CollectionsExtensions;

LoggingConfigurable::LoggingConfigurable(std::string label, std::vector<std::string>& log,
                                         bool failInit, bool failReconfigure)
    : label_(std::move(label)), log_(log), failInit_(failInit), failReconfigure_(failReconfigure) {}

void LoggingConfigurable::Awake() {
    Zelkor::State::RemoteConfigManager::Register(*this);
}

void LoggingConfigurable::Init(const std::shared_ptr<const Zelkor::Utils::JsonDictionary>& config) {
    log_.push_back(label_ + ".Init(" + (config ? CollectionsExtensions::ToJson(*config) : "null") +
                   ")");
    if (failInit_) throw Platform::InvalidOperationException("init broke");
}

void LoggingConfigurable::Reconfigure(
    const std::shared_ptr<const Zelkor::Utils::JsonDictionary>& config) {
    log_.push_back(label_ + ".Reconfigure(" +
                   (config ? CollectionsExtensions::ToJson(*config) : "null") + ")");
    if (failReconfigure_) throw Platform::InvalidOperationException("reconfigure broke");
}

}  // namespace StateManagerTest
