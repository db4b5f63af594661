// See UserProfileManager.h.
import QtQuick

UserProfileScreen {
    components: ["IngameTVScreensSNL", "UserProfileManager"]
}
