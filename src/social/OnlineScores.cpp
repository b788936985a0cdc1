/*
 * Gives the shared service pointer its storage, null from the start.
 */
#include "social/OnlineScores.h"

namespace Zelkor::Social {

OnlineScores* OnlineScores::current = nullptr;

}  // namespace Zelkor::Social
