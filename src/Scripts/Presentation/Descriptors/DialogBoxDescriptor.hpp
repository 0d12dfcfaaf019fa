#pragma once
// The dialog catalogue: each dialog's key and the template it is made from (a template whose
// root carries a popup). Bound by the composition as an instance; the dialog service makes a
// dialog by its key.

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Mafia::Presentation::Descriptors {

struct DialogBoxDescriptor {
    struct Dialog {
        std::string name;
        std::string popup;  // the template's name
        BOOST_DESCRIBE_CLASS(Dialog, (), (name, popup), (), ())
    };

    std::vector<Dialog> dialogs;

    static constexpr const char* AssetPath = "descriptors/dialogs.json";

    // The first dialog whose key equals `name` without regard to ASCII letter case; null for none.
    const Dialog* FindDialog(std::string_view name) const;

    // "" when no two keys are equal without regard to letter case, else what is wrong.
    std::string Validate() const;
};

BOOST_DESCRIBE_STRUCT(DialogBoxDescriptor, (), (dialogs))

}  // namespace Mafia::Presentation::Descriptors
