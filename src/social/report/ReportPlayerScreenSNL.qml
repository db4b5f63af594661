// See ReportPlayerManager.h.
import QtQuick

ReportPlayerScreen {
    components: ["IngameTVScreensSNL", "ReportPlayerManager"]
}
