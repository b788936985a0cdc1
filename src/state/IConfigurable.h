#pragma once

#include <memory>

#include "utils/JsonDictionary.h"

namespace Zelkor::State {

// A component configured by the remote configuration document. Register it with
// RemoteConfigManager::Register (usually when it is created); it is dropped from the
// manager's list when it is destroyed.
class IConfigurable {
public:
    IConfigurable() = default;
    IConfigurable(const IConfigurable&) = delete;
    IConfigurable& operator=(const IConfigurable&) = delete;
    virtual ~IConfigurable();

    // Called once, when the state is loaded, with the document saved by the previous
    // launch, or null when there is no usable saved document.
    virtual void Init(const std::shared_ptr<const Utils::JsonDictionary>& config) = 0;
    // Called each time a changed document has been downloaded and parsed; never null.
    virtual void Reconfigure(const std::shared_ptr<const Utils::JsonDictionary>& config) = 0;
};

}  // namespace Zelkor::State
