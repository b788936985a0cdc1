/*
 * Holds the one definition of the static cache pointer, initially null.
 */
#include "social/IUserDetailsStore.h"

namespace Zelkor::Social {

IUserDetailsStore* IUserDetailsStore::current = nullptr;

}  // namespace Zelkor::Social
