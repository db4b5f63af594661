// The pages of the privacy policy and the terms, followed by the common questions. Their texts are in
// assets/texts/privacy.tsv; whoever changes what the game stores or sends must keep them true.
#pragma once

#include <array>

#include "shell/localization/Locale.h"

namespace Tarvelo::PrivacyConstants {

// Holds term numbers instead of text. ShowPage looks them up whenever it draws, so the table
// itself is the same for all languages.
struct Page {
    // Goes through Term, and the result is set as plain text below a line break.
    int header;
    // Set by SetTerm together with the support mailbox and the privacy link from the settings, so
    // neither has to be part of this table.
    int body;
    // Name of the glyph. It must not be null, because the screen builds a std::string from it; the
    // literals used below live as long as the program.
    const char* icon;
};

// The lambda is called on the spot and keeps the using directive inside it, so the names of Locale
// do not spill into files that include this header. Being constexpr, the table needs terms that
// are compile-time constants, and it gives the screen its page count at compile time as well.
inline constexpr auto pages = [] {
    using namespace Locale;
    // The order of the rows is the order of the pages, and the first row opens each visit. The
    // count is taken from the rows: one more turns "1 / 39" into "1 / 40" and rescales the
    // progress bar. Title and body are both int, so a swapped pair would still compile.
    return std::to_array<Page>({
        {Privacy_Intro_title, Privacy_Intro, "verified_user"},
        {Privacy_Collected_title, Privacy_Collected, "assignment"},
        {Privacy_Sources_title, Privacy_Sources, "public"},
        {Privacy_Personal_title, Privacy_Personal, "person"},
        {Privacy_Technical_title, Privacy_Technical, "devices"},
        {Privacy_Use_title, Privacy_Use, "settings"},
        {Privacy_Retention_title, Privacy_Retention, "schedule"},
        {Privacy_Sharing_title, Privacy_Sharing, "group"},
        {Privacy_Partners_title, Privacy_Partners, "business"},
        {Privacy_Disclosure_title, Privacy_Disclosure, "account_balance"},
        {Privacy_Generated_title, Privacy_Generated, "fingerprint"},
        {Privacy_Children_title, Privacy_Children, "child_care"},
        {Privacy_Purchases_title, Privacy_Purchases, "shopping_cart"},
        {Privacy_Advertising_title, Privacy_Advertising, "ondemand_video"},
        {Privacy_Analytics_title, Privacy_Analytics, "bar_chart"},
        {Privacy_Links_title, Privacy_Links, "link"},
        {Privacy_Push_title, Privacy_Push, "notifications"},
        {Privacy_Security_title, Privacy_Security, "lock"},
        {Privacy_Rights_title, Privacy_Rights, "gavel"},
        {Privacy_Access_title, Privacy_Access, "visibility"},
        {Privacy_Objection_title, Privacy_Objection, "pan_tool"},
        {Privacy_Erasure_title, Privacy_Erasure, "edit"},
        {Privacy_Restriction_title, Privacy_Restriction, "pause_circle_filled"},
        {Privacy_Consent_title, Privacy_Consent, "undo"},
        {Privacy_Portability_title, Privacy_Portability, "file_download"},
        {Privacy_Terms_title, Privacy_Terms_text, "check_circle"},
        {Privacy_Updates_title, Privacy_Updates, "update"},
        {Privacy_Contact_title, Privacy_Contact, "mail"},
        {Faq_Complain_title, Faq_Complain, "feedback"},
        {Faq_Dice_title, Faq_Dice, "casino"},
        {Faq_Picture_title, Faq_Picture, "flag"},
        {Faq_Chat_title, Faq_Chat, "chat"},
        {Faq_Buddy_title, Faq_Buddy, "person_remove"},
        {Faq_Mail_title, Faq_Mail, "warning"},
        {Faq_Friends_title, Faq_Friends, "people"},
        {Faq_NoAds_title, Faq_NoAds, "block"},
        {Faq_Money_title, Faq_Money, "monetization_on"},
        {Faq_Blocked_title, Faq_Blocked, "report"},
        {Faq_Support_title, Faq_Support, "help"},
    });
}();

}  // namespace Tarvelo::PrivacyConstants
