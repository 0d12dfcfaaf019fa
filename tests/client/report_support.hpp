#pragma once
// The report dialog as a player meets it on the composed client: what the open dialog shows
// (the name, the user id line, the reasons offered, the age toggle), and a report sent from it
// as the fake game server receives it.

#include "client_support.hpp"
#include "support/Tap.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Dialogs/ReportDialogBox.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ReportTest {

using Mafia::Presentation::Main::Dialogs::ReportDialogBox;

// What the dialog shows of the reported player and what it offers.
struct Shown {
    std::string name;                   // the name line's text
    std::optional<std::string> userId;  // the user-id line's text, when shown
    std::vector<int> reasons;           // the reason toggles shown
    bool age = false;                   // the age toggle shown
};

// The dialog names the player and offers exactly the reasons, and the user id and the age
// only to an admin account.
inline void ExpectShows(const Shown& shown, const std::string& name, std::int64_t userId, const std::vector<int>& reasons,
                        bool admin) {
    EXPECT_NE(shown.name.find(name), std::string::npos) << shown.name;
    EXPECT_EQ(shown.userId.has_value(), admin);
    if (shown.userId) {
        EXPECT_NE(shown.userId->find(std::to_string(userId)), std::string::npos) << *shown.userId;
    }
    EXPECT_EQ(shown.reasons, reasons);
    EXPECT_EQ(shown.age, admin);
}

// The report dialog on screen, or null.
inline ReportDialogBox* CurrentReport(ClientTest::Client& client) {
    const auto all = client.t.scene().FindObjectsOfType<ReportDialogBox>(false);
    return all.empty() ? nullptr : all.front();
}

// The report dialog on screen, once one opens (null when none does).
inline ReportDialogBox* WaitForReport(ClientTest::Client& client) {
    client.StepUntil([&] { return CurrentReport(client) != nullptr; });
    return CurrentReport(client);
}

inline Shown Read(const ReportDialogBox& dialog) {
    Shown shown;
    shown.name = dialog._displayNameText->persianText();
    if (dialog._userIdText->gameObject().activeSelf()) shown.userId = dialog._userIdText->persianText();
    for (std::size_t i = 0; i < dialog._reasonToggles.size(); ++i)
        if (dialog._reasonToggles[i]->gameObject().activeSelf()) shown.reasons.push_back(static_cast<int>(i));
    shown.age = dialog._ageToggle->gameObject().activeSelf();
    return shown;
}

// Ticks the reasons and sends; returns the body of the report the server received.
inline std::string Send(ClientTest::Client& client, ReportDialogBox& dialog, const std::vector<int>& reasons) {
    for (auto* toggle : dialog._reasonToggles) toggle->set_isOn(false);
    for (int r : reasons) dialog._reasonToggles[static_cast<std::size_t>(r)]->set_isOn(true);
    const auto before = client.RequestsTo("Supports/ReportUser");
    if (auto tapped = TapTest::Tap(client.engine(), dialog._sendButton); !tapped) {
        ADD_FAILURE() << tapped.message();
        return {};
    }
    if (!client.StepUntil([&] { return client.RequestsTo("Supports/ReportUser") > before; })) return {};
    std::string body;
    for (const auto& r : client.server.requests())
        if (r.path == "/api/v1/Supports/ReportUser") body = r.body;
    return body;
}

}  // namespace ReportTest
