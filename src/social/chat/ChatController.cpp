#include "social/chat/ChatController.h"

namespace Tarvelo {

REGISTER_COMPONENT(ChatController);

}  // namespace Tarvelo
