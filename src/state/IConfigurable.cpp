/*
 * Unregisters the object as its base is destroyed, leaving RemoteConfigManager no dangling
 * pointer.
 */
#include "state/IConfigurable.h"

#include "state/RemoteConfigManager.h"

namespace Zelkor::State {

IConfigurable::~IConfigurable() {
    RemoteConfigManager::Unregister(*this);
}

}  // namespace Zelkor::State
