// The descriptor records: the shipped data files load and hold what the views look up, lookups
// by number and role, and files that break the records' rules are refused.

#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/BadgeIconDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/DescriptorFile.hpp"
#include "Scripts/Presentation/Descriptors/DescriptorLookupError.hpp"
#include "Scripts/Presentation/Descriptors/DialogBoxDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/GiftDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/ShopIconDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/StickerDescriptor.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "app/utilities_support.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/Files.hpp"
#include "engine/ui/render/SpritePictures.hpp"
#include "platform/TempDir.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Mafia::Presentation::Descriptors;
using Mafia::Core::Extensions::DisplayNameAttributeExtentions;
using Mafia::Core::Extensions::EnumMembersOf;
using Mafia::Domain::Enums::CommandoGameRole;
using Mafia::Domain::Enums::InterrogatorGameRole;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::RolePlayingSide;

// These tests read the real asset files of the source tree, so an edit to a data file can fail
// them without any code change. The data folder given to the directory does not exist, which
// leaves the assets folder as the only source of the records.
class ShippedDescriptors : public ::testing::Test {
protected:
    // An assertion in SetUp keeps the test body from running, so a missing folder gives one clear
    // message and not a failure for each lookup.
    void SetUp() override { ASSERT_FALSE(assets.empty()) << "the assets folder of the source tree was not found"; }

    // Loads one record type and fails the test with the loader's reason if that does not work. An
    // empty record is then returned so that the caller can go on, which is why tests assert that a
    // list is filled or a pointer is set before using it.
    template <class T>
    T Load() {
        std::string error;
        auto record = DescriptorFile::LoadFromAssets<T>(directory, &error);
        EXPECT_TRUE(record.has_value()) << error;
        return record.value_or(T{});
    }

    // Declared before directory, whose initializer reads it.
    std::filesystem::path assets = UtilitiesTest::ShippedAssets();
    engine::platform::DataDirectory directory{"/nonexistent-data", assets};
};

TEST_F(ShippedDescriptors, GiftsAndStickers) {
    const auto gifts = Load<GiftDescriptor>();
    ASSERT_FALSE(gifts.gifts.empty());
    EXPECT_FALSE(gifts.defaultSprite.empty());
    // A gift without an id is shown with the default picture and is not an error.
    EXPECT_EQ(gifts.GetBaseSpriteGift(std::nullopt), gifts.defaultSprite);
    // Looking up each id must lead back to its own entry. As an id held twice is a lookup error,
    // this also shows that the shipped ids are unique.
    for (const auto& part : gifts.gifts) EXPECT_EQ(gifts.GetBaseSpriteGift(part.prefab.id), part.baseSprite);

    const auto stickers = Load<StickerDescriptor>();
    ASSERT_FALSE(stickers.stickers.empty());
    for (const auto& part : stickers.stickers) EXPECT_EQ(stickers.GetBaseSpriteSticker(part.id), part.baseSprite);
}

// Every role card, tutorial page and result row shows the catalogue's name and description,
// so none may be blank; where the role has a display name of its own (the one messages use),
// the catalogue's name is that one.
template <class Role, class Label>
void ExpectNamedAndDescribed(const std::string& name, const std::string& description, Role role, const Label& label) {
    // These checks do not stop the test, so one run lists all the blank texts, each with its
    // role's label.
    EXPECT_FALSE(name.empty()) << label;
    EXPECT_FALSE(description.empty()) << label;
    // A role without a display name of its own passes with any name that is not blank.
    if (const auto displayName = DisplayNameAttributeExtentions::GetDisplayName(role)) {
        EXPECT_EQ(name, *displayName) << label;
    }
}

TEST_F(ShippedDescriptors, EveryRoleOfEveryModeHasOneNamedAndDescribedEntry) {
    const auto roles = Load<RoleIconDescriptor>();
    // The equal counts work together with the lookups below. If each role is found and there are
    // as many entries as roles, no role can have two entries and no entry can be left over.
    EXPECT_EQ(roles.commandoRoles.size(), EnumMembersOf<CommandoGameRole>.size());
    EXPECT_EQ(roles.interrogatorRoles.size(), EnumMembersOf<InterrogatorGameRole>.size());
    EXPECT_EQ(roles.rolePlayingRoles.size(), EnumMembersOf<RolePlayingGameRole>.size());

    for (const auto& member : EnumMembersOf<CommandoGameRole>) {
        const auto* part = roles.FindCommandoRole(member.value);
        // The entry is dereferenced right after this, so a missing one has to end the test here.
        ASSERT_NE(part, nullptr) << member.name;
        ExpectNamedAndDescribed(part->name, part->description, member.value, member.name);
        EXPECT_FALSE(part->icon.empty());
    }
    for (const auto& member : EnumMembersOf<InterrogatorGameRole>) {
        const auto* part = roles.FindInterrogatorRole(member.value);
        ASSERT_NE(part, nullptr) << member.name;
        ExpectNamedAndDescribed(part->name, part->description, member.value, member.name);
    }
    for (const auto& member : EnumMembersOf<RolePlayingGameRole>) {
        const auto* part = roles.FindRolePlayingRole(member.value);
        ASSERT_NE(part, nullptr) << member.name;
        // The number carries the side: below 100 the mafia, below 200 the citizens, then the independents.
        const auto number = static_cast<int>(member.value);
        // For example, 99 is still mafia, 100 is the first citizen number and 200 the first
        // independent one. A new role therefore needs a number from its side's range, or the
        // catalogue and this rule disagree.
        const RolePlayingSide side = number < 100   ? RolePlayingSide::Mafia
                                     : number < 200 ? RolePlayingSide::Citizen
                                                    : RolePlayingSide::Independent;
        EXPECT_EQ(part->side, side) << member.name;
        ExpectNamedAndDescribed(part->name, part->description, member.value, member.name);
    }
    // In these two modes the side is a flag in the data file and is not derived from the number,
    // so one role of each side is checked by name.
    EXPECT_TRUE(roles.FindCommandoRole(CommandoGameRole::HostageTaker)->isMafia);
    EXPECT_FALSE(roles.FindCommandoRole(CommandoGameRole::Rifleman)->isMafia);
    EXPECT_TRUE(roles.FindInterrogatorRole(InterrogatorGameRole::Fraudster)->isMafia);
    EXPECT_FALSE(roles.FindInterrogatorRole(InterrogatorGameRole::Invulnerable)->isMafia);
}

// Without picture files the window draws a role's picture in its side's colour: the side it
// draws must be the catalogue's, in every mode (the designer, the tutorial and the result rows
// all draw these pictures).
TEST_F(ShippedDescriptors, TheWindowDrawsEveryRolesPictureInTheCataloguesSide) {
    using engine::ui::render::PictureOf;
    // Gives the background colour drawn for a sprite name. An unknown name gives the clear colour,
    // so it shows up as a mismatch with the side's colour and not as a crash.
    const auto colourOf = [](const std::string& sprite) {
        const auto picture = PictureOf(sprite);
        return picture ? picture->back : engine::ui::Color::clear();
    };
    // One known picture for each side supplies the expected colour, and the same three colours are
    // used for all modes.
    const auto mafia = colourOf("roles/role-playing/mafia");
    const auto citizen = colourOf("roles/role-playing/citizen");
    const auto independent = colourOf("roles/role-playing/serial-killer");
    // If the sides shared a colour, or the sample names were unknown and all came back clear, the
    // comparisons below would prove little, so the test stops here.
    ASSERT_NE(mafia, citizen);
    ASSERT_NE(independent, citizen);
    const auto roles = Load<RoleIconDescriptor>();
    // A role has a large and a small picture name, and both must be drawn in the colour of its
    // side.
    const auto expect = [&](const std::string& sprite, const std::string& icon, const engine::ui::Color& side) {
        EXPECT_EQ(colourOf(sprite), side) << sprite;
        EXPECT_EQ(colourOf(icon), side) << icon;
    };
    // These two modes know only mafia and citizens, so the flag picks between two colours; the
    // role-playing mode below has a third side.
    for (const auto& part : roles.commandoRoles) expect(part.sprite, part.icon, part.isMafia ? mafia : citizen);
    for (const auto& part : roles.interrogatorRoles) expect(part.sprite, part.icon, part.isMafia ? mafia : citizen);
    for (const auto& part : roles.rolePlayingRoles)
        expect(part.sprite, part.icon,
               part.side == RolePlayingSide::Mafia         ? mafia
               : part.side == RolePlayingSide::Independent ? independent
                                                           : citizen);
}

TEST_F(ShippedDescriptors, AvatarsBadgesShopIconsAndDialogs) {
    const auto avatars = Load<AvatarDescriptor>();
    // The first avatar is dereferenced on the next line, so its absence must end the test.
    ASSERT_NE(avatars.FindAvatar(1), nullptr);
    EXPECT_EQ(avatars.FindAvatar(1)->sprite, "avatars/01");
    ASSERT_NE(avatars.FindFrame(1), nullptr);
    ASSERT_NE(avatars.FindCrown(1), nullptr);
    EXPECT_EQ(avatars.FindAvatar(-5), nullptr);  // the views show avatarNotSupport then
    // The loop goes over pointers to the members, which avoids copying the strings. Each of these
    // fallbacks must name a sprite, or a view that falls back to it would have nothing to show.
    for (const std::string* fallback : {&avatars.avatarNotSupport, &avatars.frameNotSupport, &avatars.numberNotSupport,
                                        &avatars.crownNotSupport, &avatars.emptyFrame, &avatars.empty})
        EXPECT_FALSE(fallback->empty());

    // An absent badge reads as icon 1 on background 1: both must be there.
    const auto badges = Load<BadgeIconDescriptor>();
    EXPECT_NE(badges.FindIcon(1), nullptr);
    EXPECT_NE(badges.FindBackground(1), nullptr);

    const auto shop = Load<ShopIconDescriptor>();
    ASSERT_NE(shop.FindIcon(5000), nullptr);  // the free-video picture
    EXPECT_EQ(shop.FindIcon(5000)->sprite, "shop/free-video");

    const auto dialogs = Load<DialogBoxDescriptor>();
    // The dialogs are looked up by these names, so renaming a key in the data file has to be
    // matched here.
    for (const char* key : {"AvatarDialogBox", "ColorfulMessageBox", "ContactUsMessageBox", "ReportDialogBox",
                            "StarterPackDialogBox", "UserInLobbyDialogBox"})
        EXPECT_NE(dialogs.FindDialog(key), nullptr) << key;
    // Pointers are compared, so both spellings must lead to the very same entry and not just to
    // equal ones.
    EXPECT_EQ(dialogs.FindDialog("avatardialogbox"), dialogs.FindDialog("AvatarDialogBox"));  // any letter case
    EXPECT_EQ(dialogs.FindDialog("NoSuchDialogBox"), nullptr);
}

// The records are filled in memory here, which allows broken content that the file loader would
// refuse.
TEST(DescriptorLookups, AGiftOrStickerNotHeldExactlyOnceIsALookupError) {
    GiftDescriptor gifts;
    gifts.defaultSprite = "none";
    // Id 1 is held once, id 2 twice and id 3 not at all: the one good case and the two kinds of
    // lookup error.
    gifts.gifts = {{"rose", {1, "Rose"}, false}, {"ring", {2, "Ring"}, true}, {"again", {2, "Ring2"}, false}};
    EXPECT_EQ(gifts.GetBaseSpriteGift(std::nullopt), "none");
    EXPECT_EQ(gifts.GetBaseSpriteGift(1), "rose");
    EXPECT_THROW(gifts.GetBaseSpriteGift(3), DescriptorLookupError);  // none
    EXPECT_THROW(gifts.GetBaseSpriteGift(2), DescriptorLookupError);  // two
    // The Try form answers nullopt where the other throws, for a double id as well as a missing
    // one. An absent id still gives the default sprite.
    EXPECT_EQ(gifts.TryGetBaseSpriteGift(2), std::nullopt);
    EXPECT_EQ(gifts.TryGetBaseSpriteGift(std::nullopt), "none");
    // Validate returns its complaint as text, and the text must name the doubled id so that the
    // faulty entry can be found.
    EXPECT_NE(gifts.Validate().find("2 twice"), std::string::npos) << gifts.Validate();

    DialogBoxDescriptor dialogs;
    // The two keys differ only in letter case, which counts as the same key. A lookup settles on
    // the first entry, while Validate reports the second one in its own spelling.
    dialogs.dialogs = {{"RateDialogBox", "Dialogs/Rate"}, {"ratedialogbox", "Dialogs/Other"}};
    EXPECT_EQ(dialogs.FindDialog("RATEDIALOGBOX")->popup, "Dialogs/Rate");  // the first of any letter case
    EXPECT_NE(dialogs.Validate().find("'ratedialogbox' twice"), std::string::npos) << dialogs.Validate();

    StickerDescriptor stickers;
    stickers.stickers = {{4, "laugh"}};
    EXPECT_EQ(stickers.GetBaseSpriteSticker(4), "laugh");
    EXPECT_THROW(stickers.GetBaseSpriteSticker(5), DescriptorLookupError);
    EXPECT_EQ(stickers.TryGetBaseSpriteSticker(5), std::nullopt);
}

TEST(DescriptorFiles, FilesThatBreakTheRulesAreRefusedWithTheReason) {
    platform_test::TempDir temp;
    // One path serves all cases, and its file name must appear in each error message.
    const auto file = temp.path() / "record.json";
    // A file's text, together with a fragment that the error must contain. Only the fragment is
    // compared, so the rest of the wording can change.
    struct Case {
        const char* text;  // null: no file at all
        const char* reason;
    };
    // The cases move from the outside in: the file cannot be read, the text is not complete JSON,
    // a value has the wrong type, and finally a well-formed record breaks the rule of unique ids.
    // For the wrong type the message gives the path to the value, here the id of the first
    // sticker.
    const Case cases[] = {
        {nullptr, "could not be read"},
        {"{\"stickers\": [{\"id\": 1, \"baseSprite\": \"a\"},", "is not a valid record"},    // cut short
        {"{\"stickers\": [{\"id\": \"one\", \"baseSprite\": \"a\"}]}", "$.stickers[0].id"},  // wrong type
        {"{\"stickers\": [{\"id\": 1, \"baseSprite\": \"a\"}, {\"id\": 1, \"baseSprite\": \"b\"}]}", "1 twice"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file, so that the case without text really finds none.
        // Removing a file that is not there is no error.
        std::filesystem::remove(file);
        if (c.text != nullptr) {
            ASSERT_FALSE(engine::platform::WriteFileAtomically(file, c.text));
        }
        std::string error;
        // The address of error is passed so that the reason can be checked; the successful load
        // below leaves it out.
        EXPECT_FALSE(DescriptorFile::Load<StickerDescriptor>(file, &error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find("record.json"), std::string::npos) << error;
    }

    // Keys of any letter case fill their members; unknown keys are skipped.
    ASSERT_FALSE(engine::platform::WriteFileAtomically(
        file, "{\"Stickers\": [{\"ID\": 9, \"baseSprite\": \"wink\", \"comment\": \"new\"}], \"version\": 2}"));
    // "Stickers" and "ID" must land in their members despite the capitals, while "comment" and
    // "version" are passed over. A newer data file with extra keys therefore still loads.
    const auto loaded = DescriptorFile::Load<StickerDescriptor>(file);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->GetBaseSpriteSticker(9), "wink");
}

TEST(AvatarDetailsModel, TravelsAsItsThreeNumbers) {
    const Mafia::Services::Serialization::DefaultJsonSerializerService serializer;
    // The values are given in the order avatar, crown, frame; three different numbers make a
    // swapped pair visible.
    const Mafia::Core::Utilities::AvatarDetailsModel look{12, 3, 7};
    // The text is compared exactly, including the order of the keys and the lack of spaces.
    EXPECT_EQ(serializer.Serialize(look), R"({"avatar":12,"crown":3,"frame":7})");
    // Reading is more lenient than writing: the keys come in another order and "Avatar" has a
    // capital, yet the same model must result.
    EXPECT_EQ(
        serializer.Deserialize<Mafia::Core::Utilities::AvatarDetailsModel>(R"({"frame":7,"Avatar":12,"crown":3})"),
        look);
}

}  // namespace
