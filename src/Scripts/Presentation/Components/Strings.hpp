/*
 * Gathers lookup texts as compile-time constants, so a mistyped constant name fails to compile
 * instead of failing a lookup at run time. The values are string literals with static lifetime, so
 * a pointer to one can be kept without copying. A lookup sees the text and not the constant's
 * name, and for a few audio clips the two differ.
 */
#pragma once
// Named text constants of the whole client: the dialog catalogue keys (each equals its name)
// and the names of the clips the audio player plays.

namespace Mafia::Presentation::Components {

// Compare these values by content, for example through std::string_view: two pointers to equal
// text need not be equal, and == on const char* compares addresses.
struct Strings {
    // All members are static, so no object is needed; deleting the constructor keeps the type a
    // plain holder of names.
    Strings() = delete;

    // --- dialog catalogue keys
    static constexpr const char* AddMemberCountDialogBox = "AddMemberCountDialogBox";
    static constexpr const char* AvatarDialogBox = "AvatarDialogBox";
    static constexpr const char* BadgeDialogBox = "BadgeDialogBox";
    static constexpr const char* BannedUsersDialogBox = "BannedUsersDialogBox";
    static constexpr const char* BuyAvatarDialogBox = "BuyAvatarDialogBox";
    static constexpr const char* BuyVipDialogBox = "BuyVipDialogBox";
    static constexpr const char* ChangeDisplayNameDialogBox = "ChangeDisplayNameDialogBox";
    static constexpr const char* ChangePasswordDialogBox = "ChangePasswordDialogBox";
    static constexpr const char* CoinGiftDialogBox = "CoinGiftDialogBox";
    // This key and ContactUsMessageBox end in MessageBox while the other keys end in DialogBox, so
    // a key cannot be built by adding one fixed suffix.
    static constexpr const char* ColorfulMessageBox = "ColorfulMessageBox";
    static constexpr const char* CommandoScoreDetailsDialogBox = "CommandoScoreDetailsDialogBox";
    static constexpr const char* ContactUsMessageBox = "ContactUsMessageBox";
    static constexpr const char* GemGiftDialogBox = "GemGiftDialogBox";
    static constexpr const char* GroupChatMemberDialogBox = "GroupChatMemberDialogBox";
    static constexpr const char* GroupCreateDialogBox = "GroupCreateDialogBox";
    static constexpr const char* GroupEditDialogBox = "GroupEditDialogBox";
    // A separate key from GroupChatMemberDialogBox; the two differ only by the word Chat, so check
    // which one a caller means.
    static constexpr const char* GroupMemberDialogBox = "GroupMemberDialogBox";
    static constexpr const char* GroupReportDialogBox = "GroupReportDialogBox";
    static constexpr const char* InterrogatorScoreDetailsDialogBox = "InterrogatorScoreDetailsDialogBox";
    // The keys from here to LobbyTimingSettingsDialogBox share the prefix Lobby.
    // RemoveLobbyDialogBox and UserInLobbyDialogBox do not, so a prefix test would miss them.
    static constexpr const char* LobbyAddOrEditNameDialogBox = "LobbyAddOrEditNameDialogBox";
    static constexpr const char* LobbyChooseNameDialogBox = "LobbyChooseNameDialogBox";
    static constexpr const char* LobbyChooseSetupDialogBox = "LobbyChooseSetupDialogBox";
    static constexpr const char* LobbyCreateDialogBox = "LobbyCreateDialogBox";
    static constexpr const char* LobbyLevelsDialogBox = "LobbyLevelsDialogBox";
    static constexpr const char* LobbyManagerOptionsDialogBox = "LobbyManagerOptionsDialogBox";
    static constexpr const char* LobbyPasswordDialogBox = "LobbyPasswordDialogBox";
    static constexpr const char* LobbyTimingSettingsDialogBox = "LobbyTimingSettingsDialogBox";
    static constexpr const char* RankedGameSelectorDialogBox = "RankedGameSelectorDialogBox";
    static constexpr const char* RateDialogBox = "RateDialogBox";
    static constexpr const char* RemoveLobbyDialogBox = "RemoveLobbyDialogBox";
    static constexpr const char* ReportDialogBox = "ReportDialogBox";
    static constexpr const char* RequestJoiningToGroupDialogBox = "RequestJoiningToGroupDialogBox";
    static constexpr const char* RolePlayingScoreDetailsDialogBox = "RolePlayingScoreDetailsDialogBox";
    // One letter apart from RulesDialogBox below. Both are valid keys, so the compiler cannot
    // catch a mix-up.
    static constexpr const char* RolesDialogBox = "RolesDialogBox";
    static constexpr const char* RulesDialogBox = "RulesDialogBox";
    static constexpr const char* SettingDialogBox = "SettingDialogBox";
    static constexpr const char* SpecialOfferDialogBox = "SpecialOfferDialogBox";
    static constexpr const char* StarterPackDialogBox = "StarterPackDialogBox";
    static constexpr const char* UserInLobbyDialogBox = "UserInLobbyDialogBox";

    // --- audio clip names
    static constexpr const char* AudioBackgroundMusic0 = "AudioBackgroundMusic0";
    // The numbered background clips start at 0 and end at 2, so a caller choosing among them by
    // index needs the range 0 to 2.
    static constexpr const char* AudioBackgroundMusic1 = "AudioBackgroundMusic1";
    static constexpr const char* AudioBackgroundMusic2 = "AudioBackgroundMusic2";
    static constexpr const char* AudioBackgroundNightMusic = "AudioBackgroundNightMusic";
    // Differs from AudioBackgroundNightMusic by the word Commando in the middle; each is a clip
    // name of its own.
    static constexpr const char* AudioCommandoBackgroundNightMusic = "AudioCommandoBackgroundNightMusic";
    static constexpr const char* AudioFakeBullet = "AudioFakeBullet";
    static constexpr const char* AudioPlayerIsReadyToShoot = "AudioPlayerIsReadyToShoot";
    static constexpr const char* AudioRealBullet = "AudioRealBullet";
    static constexpr const char* LikeDislikeAudio = "LikeDislikeAudio";
    static constexpr const char* PageNavigationAudioSFX = "PageNavigationAudioSFX";
    static constexpr const char* ClickAudioSFX = "ClickAudioSFX";
    // The text differs from the constant's name: the clip looked up is GiftReceivedAudio.
    // Searching the audio data for GiftInstantiateAudio finds nothing that this constant refers
    // to.
    static constexpr const char* GiftInstantiateAudio = "GiftReceivedAudio";
    // The spelling is part of the clip name. Changing the text here without renaming the clip
    // would break the match.
    static constexpr const char* WellcomAudio = "WellcomAudio";
    static constexpr const char* InterrogatorActionAudio = "InterrogatorActionAudio";
    // InterrogatorActionAudio and InterrogateActionAudio are two clips whose names differ only in
    // the ending of the first word.
    static constexpr const char* InterrogateActionAudio = "InterrogateActionAudio";
    static constexpr const char* CitizenExitAudio = "CitizenExitAudio";
    static constexpr const char* MafiaExitAudio = "MafiaExitAudio";
    static constexpr const char* PlayerExitAudio = "PlayerExitAudio";
    // Three constants are close here: this one, CommandoActionAudio and
    // SuccessCommando2ActionAudio, where the 2 stands in the middle of the name and not at its
    // end.
    static constexpr const char* SuccessCommandoActionAudio = "SuccessCommandoActionAudio";
    static constexpr const char* ContinueInterrogateAudio = "ContinueInterrogateAudio";
    static constexpr const char* EndInterrogateAudio = "EndInterrogateAudio";
    static constexpr const char* RiflemanActionAudio = "RiflemanActionAudio";
    static constexpr const char* CommandoActionAudio = "CommandoActionAudio";
    static constexpr const char* StatusQueryRequestAudio = "StatusQueryRequestAudio";
    static constexpr const char* DefendingAudio = "DefendingAudio";
    static constexpr const char* DayStartAudio = "DayStartAudio";
    // The second clip of a pair carries a 2 and the first has no number, as with NightStartAudio
    // and NightStart2Audio.
    static constexpr const char* DayStart2Audio = "DayStart2Audio";
    static constexpr const char* NightStartAudio = "NightStartAudio";
    static constexpr const char* NightStart2Audio = "NightStart2Audio";
    static constexpr const char* VotingStartAudio = "VotingStartAudio";
    static constexpr const char* SuccessCommando2ActionAudio = "SuccessCommando2ActionAudio";
    static constexpr const char* FraudsterActionAudio = "FraudsterActionAudio";
    // The text differs from the constant's name: this plays SudagariStartAudio. TradingAudio
    // further down is another clip, whose text does equal its name.
    static constexpr const char* MafiaIsTradingAudio = "SudagariStartAudio";
    // Here too the text differs from the name: the clip is NatoStartAudio, so a rename of either
    // side must leave the text matching the clip.
    static constexpr const char* MafiaIsIdentifyingTheRoleAudio = "NatoStartAudio";
    static constexpr const char* ResearcherActionAudio = "ResearcherActionAudio";
    // The series runs NextAudio, Next2Audio, Next3Audio. There is no constant with a 1, so a name
    // built from an index needs a special case for the first.
    static constexpr const char* NextAudio = "NextAudio";
    static constexpr const char* Next2Audio = "Next2Audio";
    static constexpr const char* Next3Audio = "Next3Audio";
    static constexpr const char* GuardActionAudio = "GuardActionAudio";
    static constexpr const char* WillAudio = "WillAudio";
    // Not the same clip as DoctorAudio below: one name has the word Action and the other does not.
    static constexpr const char* DoctorActionAudio = "DoctorActionAudio";
    static constexpr const char* HostageTakerActionAudio = "HostageTakerActionAudio";
    static constexpr const char* DetectiveActionAudio = "DetectiveActionAudio";
    static constexpr const char* ThePlayerIsGuardAudio = "ThePlayerIsGuardAudio";
    static constexpr const char* DeadOfTheNightAudio = "DeadOfTheNightAudio";
    // From here to MorticianAudio the names are a single role word followed by Audio, without the
    // word Action used by several clips above.
    static constexpr const char* ArmorsmithAudio = "ArmorsmithAudio";
    static constexpr const char* NecromancerAudio = "NecromancerAudio";
    static constexpr const char* VigilanteAudio = "VigilanteAudio";
    static constexpr const char* GunsmithAudio = "GunsmithAudio";
    static constexpr const char* SaboteurAudio = "SaboteurAudio";
    static constexpr const char* DoctorAudio = "DoctorAudio";
    static constexpr const char* TrackerAudio = "TrackerAudio";
    static constexpr const char* HypnotistAudio = "HypnotistAudio";
    static constexpr const char* MentalistAudio = "MentalistAudio";
    static constexpr const char* JailkeeperAudio = "JailkeeperAudio";
    static constexpr const char* CupidAudio = "CupidAudio";
    // StrongmanShotDeclarationAudio below is a different clip that starts with the same word, so
    // match whole names and not prefixes.
    static constexpr const char* StrongmanAudio = "StrongmanAudio";
    static constexpr const char* NeapolitanAudio = "NeapolitanAudio";
    static constexpr const char* WatcherAudio = "WatcherAudio";
    static constexpr const char* NostradamusAudio = "NostradamusAudio";
    static constexpr const char* VanillaCopAudio = "VanillaCopAudio";
    static constexpr const char* PriestAudio = "PriestAudio";
    static constexpr const char* RoleblockerAudio = "RoleblockerAudio";
    static constexpr const char* MorticianAudio = "MorticianAudio";
    static constexpr const char* LastNightAudio = "LastNightAudio";
    // The four names from here on that contain Declaration carry that word in the text as well, so
    // it cannot be dropped when a clip name is put together from a role.
    static constexpr const char* InnocentChildDeclarationAudio = "InnocentChildDeclarationAudio";
    static constexpr const char* ExploderDeclarationAudio = "ExploderDeclarationAudio";
    static constexpr const char* SamuraiDeclarationAudio = "SamuraiDeclarationAudio";
    static constexpr const char* StrongmanShotDeclarationAudio = "StrongmanShotDeclarationAudio";
    static constexpr const char* WaitForGovernorAudio = "WaitForGovernorAudio";
    static constexpr const char* TradingAudio = "TradingAudio";
    static constexpr const char* ConvertingAudio = "ConvertingAudio";
    // The double l is in the text too, so correcting the spelling means renaming the clip along
    // with this value.
    static constexpr const char* GovernorCancellTheVoteAudio = "GovernorCancellTheVoteAudio";
    static constexpr const char* GovernorDoNotAnythingAudio = "GovernorDoNotAnythingAudio";
};

}  // namespace Mafia::Presentation::Components
