// Takes the messages of the contact form and keeps them in the table support_messages: a few a minute from an
// account, and its latest few dozen.
#pragma once

#include "server/core/Context.h"
#include "server/core/Quota.h"

namespace Tarvelo::StandIn {

// The form's nDevice is left out: one variant of the form puts the device id there.
struct SupportMessage {
    std::string sName;
    std::string sEmail;
    std::string nVersion;
    std::string nTopic;
    std::string sDeviceName;
    std::string sDeviceModel;
    std::string sOS;
    std::string sMessage;
    RECORD(sName, sEmail, nVersion, nTopic, sDeviceName, sDeviceModel, sOS, sMessage)
};

class Support {
public:
    explicit Support(Context& server);

    // Oldest first.
    std::vector<SupportMessage> MessagesOf(const std::string& accountId) const;

private:
    HttpResponse Receive(const Request& request);

    Context& server;
    Quota received;
};

}  // namespace Tarvelo::StandIn
