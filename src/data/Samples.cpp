/*
 * Turns a sample profile into XML, one element per field listed in the record's RECORD, and writes
 * it out when the component starts.
 */
#include "data/Samples.h"

#include "engine/base/Strings.h"
#include "engine/storage/DataFolder.h"

namespace Tarvelo {

REGISTER_COMPONENT(XMLSerializer);

void XMLSerializer::OnStart() {
    APIPlayerProfileData sample{.sImage = 3, .sCountryCode = 3, .sName = "Robin", .playerXpPoitns = 1243};
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<APIPlayerProfileData>\n";
    sample.Fields([&]<class Field>(std::string_view name, const Field& field) {
        // Text is escaped so that markup characters cannot break the XML; other types take their
        // JSON form, so sImage appears as 3.
        if constexpr (std::same_as<Field, std::string>) {
            xml += fmt::format("  <{0}>{1}</{0}>\n", name, EscapeHtml(field));
        } else {
            xml += fmt::format("  <{0}>{1}</{0}>\n", name, ToJson(field));
        }
    });
    Service<DataFolder>().Write("player.xml", xml + "</APIPlayerProfileData>\n");
}

}  // namespace Tarvelo
