/*
 * Answers from two constants, an empty id and true, without asking the system.
 */
#include "platform/services/NoAdvertisingIdSource.h"

namespace Platform {

AdvertisingIdSource::Info NoAdvertisingIdSource::Query() {
    return Info{std::string(), true};
}

}  // namespace Platform
