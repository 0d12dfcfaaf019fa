/*
 * Holds one complete game state as plain nested data with no methods of its own. Each field has an
 * initialiser, so a default-made snapshot is well defined: no seat, no moderator view, no phase
 * and empty lists. Boost.Describe lists the members by name, so generic code can walk them and
 * match them to the keys of a message. A reader starts at the outer struct: `player` or
 * `moderator` says what the user may know about roles, `game` holds what concerns the table, and
 * `game.event` holds the phase, where `type` goes with one of many optional data objects. Since a
 * snapshot is whole, it can be read without an earlier one.
 */
#pragma once
// The server's whole picture of one running Interrogator game as the receiving user may see it:
// pushed by the Interrogator game hub as "GameUpdated" and returned by the REST game details.
// Built like the RolePlaying snapshot, with fewer seat flags, no roles in play and the phases
// of this mode. Read only.
//
// The interrogation-vote records keep their capitalised keys (`PlayerId`, `VotedPlayerId`);
// reading matches them whatever the case.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Services/HubService/Models/Direction.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameEventType.hpp"
#include "Scripts/Services/HubService/Models/VotingStatus.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::HubService::Models {

// Two pairs of nested types share a name. PlayerModel and ModeratorModel directly in this struct
// are the user's private view, while the ones inside GameModel are the public seats. Inside
// GameModel the inner ones hide the outer ones, so the same short name means another type
// depending on where it is written.
struct InterrogatorGameSignalrModel {
    // The viewing user's own seat (none for a moderator or a spectator).
    struct PlayerModel {
        // The default is an ordinary role, not a marker for "unknown". Whether the user has a role
        // at all is told by the optional `player` having a value, so test that before reading
        // this.
        Domain::Enums::InterrogatorGameRole role = Domain::Enums::InterrogatorGameRole::Interrogator;
        bool traded = false;  // traded into the mafia team by the Godfather

        // The second group holds the base classes, here none, and the next three the public,
        // protected and private members. A field that is left out of the list still compiles but
        // is invisible to code that walks the description, so a new field has to be added in both
        // places.
        BOOST_DESCRIBE_CLASS(PlayerModel, (), (role, traded), (), ())
    };

    // Every seat's role, when the user moderates this game.
    struct ModeratorModel {
        // Ties a role to a seat by id. Nothing here keeps these entries in the order of
        // GameModel::players, so join the two lists by playerId and not by index: the entry with
        // playerId 5 belongs to the seat whose id is 5, wherever it stands.
        struct PlayerRolesModel {
            std::int64_t playerId = 0;
            Domain::Enums::InterrogatorGameRole role = Domain::Enums::InterrogatorGameRole::Interrogator;
            bool traded = false;

            BOOST_DESCRIBE_CLASS(PlayerRolesModel, (), (playerId, role, traded), (), ())
        };

        std::vector<PlayerRolesModel> playerRoles{};

        BOOST_DESCRIBE_CLASS(ModeratorModel, (), (playerRoles), (), ())
    };

    // The two prices are separate optionals, so a gift can have either, both or neither. No price
    // and a price of 0 are different states: test for a value before reading the number.
    struct GiftApiModel {
        std::int32_t id = 0;
        std::optional<std::int32_t> requiredCoins{};  // none: no coin price
        std::optional<std::int32_t> requiredGems{};   // none: no gem price

        BOOST_DESCRIBE_CLASS(GiftApiModel, (), (id, requiredCoins, requiredGems), (), ())
    };

    // The table as a whole. Neither the seats nor the moderators here have a role field; roles
    // stand in the outer PlayerModel and ModeratorModel. Keep that split when adding fields,
    // because this part is filled in whoever the user is.
    struct GameModel {
        // One seat.
        struct PlayerModel {
            Core::Utilities::AvatarDetailsModel avatarDetails{};
            std::string displayName{};
            bool hasLeftTheGame = false;
            // The 64-bit id is what the playerId fields have the type of; `number` is a separate
            // 32-bit value. Do not use one for the other when looking up a seat.
            std::int64_t id = 0;
            bool isConnected = false;
            bool isDead = false;
            bool isNextTurn = false;
            bool interrogated = false;  // under interrogation this day
            std::int32_t number = 0;
            std::int32_t voteCount = 0;
            VotingStatus votingStatus = VotingStatus::NotVoted;
            // None means that no gift is set. An id of 0 is still a value, so test the optional
            // itself and not the number.
            std::optional<std::int32_t> giftId{};

            BOOST_DESCRIBE_CLASS(PlayerModel, (),
                                 (avatarDetails, displayName, hasLeftTheGame, id, isConnected, isDead, isNextTurn,
                                  interrogated, number, voteCount, votingStatus, giftId),
                                 (), ())
        };

        // A moderator's entry has no vote, turn or death state, unlike a seat, so code that
        // handles both lists cannot treat them as one type.
        struct ModeratorModel {
            std::string displayName{};
            bool hasLeftTheGame = false;
            std::int64_t id = 0;
            bool isConnected = false;
            std::int32_t number = 0;

            BOOST_DESCRIBE_CLASS(ModeratorModel, (), (displayName, hasLeftTheGame, id, isConnected, number), (), ())
        };

        // The current phase; at most the data object of its `type` is sent.
        struct EventModel {
            // Many phases carry no more than a player id, yet each has a struct of its own. That
            // keeps the optionals in EventModel distinct types, so one phase's data cannot be
            // assigned to another's by mistake, and a phase can gain a field without touching the
            // rest.
            struct PlayerIntroductionTurnStartedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(PlayerIntroductionTurnStartedEventModel, (), (playerId), (), ())
            };
            struct PlayerIntroductionTurnFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(PlayerIntroductionTurnFinishedEventModel, (), (playerId), (), ())
            };
            // There is no list of speakers here. The order comes from the starter and the
            // direction, applied to the seats in GameModel::players.
            struct ShowingTurnsEventModel {
                Direction direction = Direction::Clockwise;
                std::int64_t starterPlayerId = 0;
                bool isFinal = false;  // the last series of speeches
                BOOST_DESCRIBE_CLASS(ShowingTurnsEventModel, (), (direction, starterPlayerId, isFinal), (), ())
            };
            struct PlayerTurnStartedEventModel {
                struct ChallengeRequesterModel {
                    bool accepted = false;
                    std::int64_t playerId = 0;
                    BOOST_DESCRIBE_CLASS(ChallengeRequesterModel, (), (accepted, playerId), (), ())
                };

                // Bare ids, whereas challengeRequesters pairs an id with whether that request was
                // accepted. The two lists are independent here: being in one says nothing by
                // itself about being in the other.
                std::vector<std::int64_t> challengeAvailableForPlayerIds{};
                std::vector<ChallengeRequesterModel> challengeRequesters{};
                std::int64_t playerId = 0;  // the speaker
                BOOST_DESCRIBE_CLASS(PlayerTurnStartedEventModel, (),
                                     (challengeAvailableForPlayerIds, challengeRequesters, playerId), (), ())
            };
            struct PlayerTurnFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(PlayerTurnFinishedEventModel, (), (playerId), (), ())
            };
            struct ChallengeStartedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(ChallengeStartedEventModel, (), (playerId), (), ())
            };
            struct ChallengeFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(ChallengeFinishedEventModel, (), (playerId), (), ())
            };
            struct VotingStartedEventModel {
                std::int64_t playerId = 0;
                bool isFirstPlayer = false;
                // Sent as a number of its own; nothing in this model derives it from the two lists
                // below or keeps it in step with them.
                std::int32_t quorum = 0;
                std::vector<std::int64_t> voteAvailableForPlayerIds{};
                std::vector<std::int64_t> voterPlayerIds{};
                BOOST_DESCRIBE_CLASS(VotingStartedEventModel, (),
                                     (playerId, isFirstPlayer, quorum, voteAvailableForPlayerIds, voterPlayerIds), (),
                                     ())
            };
            // Holds the player id alone. The quorum and the voter lists belong to the started
            // record, and with at most one data object per snapshot they are gone once this one is
            // sent; the seats still have their voteCount.
            struct VotingFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(VotingFinishedEventModel, (), (playerId), (), ())
            };
            struct DefendingStartedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(DefendingStartedEventModel, (), (playerId), (), ())
            };
            struct DefendingFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(DefendingFinishedEventModel, (), (playerId), (), ())
            };
            // Whether the defender goes out.
            struct DefenseVotingStartedEventModel {
                // The same five fields as VotingStartedEventModel but an unrelated type, so a
                // field added to one has to be added to the other by hand if both votes need it.
                std::int64_t playerId = 0;
                bool isFirstPlayer = false;
                std::int32_t quorum = 0;
                std::vector<std::int64_t> voteAvailableForPlayerIds{};
                std::vector<std::int64_t> voterPlayerIds{};
                BOOST_DESCRIBE_CLASS(DefenseVotingStartedEventModel, (),
                                     (playerId, isFirstPlayer, quorum, voteAvailableForPlayerIds, voterPlayerIds), (),
                                     ())
            };
            struct DefenseVotingFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(DefenseVotingFinishedEventModel, (), (playerId), (), ())
            };
            struct StatusQueryRequestStartedEventModel {
                std::vector<std::int64_t> playerIds{};
                BOOST_DESCRIBE_CLASS(StatusQueryRequestStartedEventModel, (), (playerIds), (), ())
            };
            struct StatusQueryResultStartedEventModel {
                std::int32_t killedCitizenCount = 0;
                std::int32_t killedMafiaCount = 0;
                BOOST_DESCRIBE_CLASS(StatusQueryResultStartedEventModel, (), (killedCitizenCount, killedMafiaCount), (),
                                     ())
            };
            struct WillStartedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(WillStartedEventModel, (), (playerId), (), ())
            };
            struct WillFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(WillFinishedEventModel, (), (playerId), (), ())
            };
            struct LastNightResultStartedEventModel {
                // A plain vector, so an empty list is the one way to say that nobody is named;
                // there is no separate state for "not told".
                std::vector<std::int64_t> killedPlayerIds{};
                BOOST_DESCRIBE_CLASS(LastNightResultStartedEventModel, (), (killedPlayerIds), (), ())
            };
            // Read in this order: players with a record; else playerId left, with the side
            // isMafia tells when it has a value; else nobody left.
            struct PlayerExitResultStartedEventModel {
                // With {4, 9} here and playerId 7, the result is the record of 4 and 9, and 7 is
                // not looked at. With an empty list, playerId 7 and no isMafia, player 7 left and
                // the side is not told. With an empty list and no playerId, nobody left.
                std::vector<std::int64_t> highestVoteRecordPlayerIds{};
                // Three states: true, false and not told. Testing the optional as a condition asks
                // whether the side is told, so a value of false passes that test; read the inner
                // value for the side itself.
                std::optional<bool> isMafia{};
                std::optional<std::int64_t> playerId{};
                BOOST_DESCRIBE_CLASS(PlayerExitResultStartedEventModel, (),
                                     (highestVoteRecordPlayerIds, isMafia, playerId), (), ())
            };
            // PlayerId's turn in the interrogation vote; VotedPlayerId is the choice so far.
            struct InterrogeVotingStartedEventModel {
                std::int64_t PlayerId = 0;
                // None while no choice is made. Id 0 would count as a choice, so compare the
                // optional and not a number.
                std::optional<std::int64_t> VotedPlayerId{};
                BOOST_DESCRIBE_CLASS(InterrogeVotingStartedEventModel, (), (PlayerId, VotedPlayerId), (), ())
            };
            // The choice is not repeated here: VotedPlayerId exists in the started record alone.
            struct InterrogeVotingFinishedEventModel {
                std::int64_t PlayerId = 0;
                BOOST_DESCRIBE_CLASS(InterrogeVotingFinishedEventModel, (), (PlayerId), (), ())
            };
            struct InterrogatorDecisionFinishedEventModel {
                bool accepted = false;  // true: on to the interrogation vote; false: it ends
                BOOST_DESCRIBE_CLASS(InterrogatorDecisionFinishedEventModel, (), (accepted), (), ())
            };
            struct InterrogatedPlayerTurnStartedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(InterrogatedPlayerTurnStartedEventModel, (), (playerId), (), ())
            };
            struct InterrogatedPlayerTurnFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(InterrogatedPlayerTurnFinishedEventModel, (), (playerId), (), ())
            };

            float remainingSeconds = 0;
            float totalSeconds = 0;
            // Read this first, then the matching optional below, and still check that it has a
            // value, because nothing in the struct ties the two together. The default is a real
            // phase, so a default-made EventModel looks like ShowingRole.
            InterrogatorGameEventType type = InterrogatorGameEventType::ShowingRole;
            std::optional<PlayerIntroductionTurnStartedEventModel> playerIntroductionTurnStartedEvent{};
            std::optional<PlayerIntroductionTurnFinishedEventModel> playerIntroductionTurnFinishedEvent{};
            std::optional<ShowingTurnsEventModel> showingTurnsEvent{};
            std::optional<PlayerTurnStartedEventModel> playerTurnStartedEvent{};
            std::optional<PlayerTurnFinishedEventModel> playerTurnFinishedEvent{};
            std::optional<ChallengeStartedEventModel> challengeStartedEvent{};
            std::optional<ChallengeFinishedEventModel> challengeFinishedEvent{};
            std::optional<VotingStartedEventModel> votingStartedEvent{};
            std::optional<VotingFinishedEventModel> votingFinishedEvent{};
            std::optional<DefendingStartedEventModel> defendingStartedEvent{};
            std::optional<DefendingFinishedEventModel> defendingFinishedEvent{};
            std::optional<DefenseVotingStartedEventModel> defenseVotingStartedEvent{};
            std::optional<DefenseVotingFinishedEventModel> defenseVotingFinishedEvent{};
            std::optional<StatusQueryRequestStartedEventModel> statusQueryRequestStartedEvent{};
            std::optional<StatusQueryResultStartedEventModel> statusQueryResultStartedEvent{};
            std::optional<WillStartedEventModel> willStartedEvent{};
            std::optional<WillFinishedEventModel> willFinishedEvent{};
            std::optional<LastNightResultStartedEventModel> lastNightResultStartedEvent{};
            std::optional<PlayerExitResultStartedEventModel> playerExitResultStartedEvent{};
            // The member is spelled "interrogate" while its type is spelled "Interroge". The
            // description exposes the member's name, so the type can be renamed freely but
            // renaming the member changes the key it is matched to.
            std::optional<InterrogeVotingStartedEventModel> interrogateVotingStartedEvent{};
            std::optional<InterrogeVotingFinishedEventModel> interrogateVotingFinishedEvent{};
            std::optional<InterrogatorDecisionFinishedEventModel> interrogatorDecisionFinishedEvent{};
            std::optional<InterrogatedPlayerTurnStartedEventModel> interrogatedPlayerTurnStartedEvent{};
            std::optional<InterrogatedPlayerTurnFinishedEventModel> interrogatedPlayerTurnFinishedEvent{};

            // A new phase with data needs three additions that belong together: its nested struct,
            // its optional member and its name in this list. Without the last one the optional
            // stays empty whenever it is filled through the description.
            BOOST_DESCRIBE_CLASS(EventModel, (),
                                 (remainingSeconds, totalSeconds, type, playerIntroductionTurnStartedEvent,
                                  playerIntroductionTurnFinishedEvent, showingTurnsEvent, playerTurnStartedEvent,
                                  playerTurnFinishedEvent, challengeStartedEvent, challengeFinishedEvent,
                                  votingStartedEvent, votingFinishedEvent, defendingStartedEvent,
                                  defendingFinishedEvent, defenseVotingStartedEvent, defenseVotingFinishedEvent,
                                  statusQueryRequestStartedEvent, statusQueryResultStartedEvent, willStartedEvent,
                                  willFinishedEvent, lastNightResultStartedEvent, playerExitResultStartedEvent,
                                  interrogateVotingStartedEvent, interrogateVotingFinishedEvent,
                                  interrogatorDecisionFinishedEvent, interrogatedPlayerTurnStartedEvent,
                                  interrogatedPlayerTurnFinishedEvent),
                                 (), ())
        };

        std::int32_t dayNumber = 0;
        std::int32_t viewerCount = 0;
        std::int32_t trustedViewerCount = 0;
        // Check this before anything about the phase, including the timers, which live inside it.
        // No phase is a different state from the default phase of an EventModel.
        std::optional<EventModel> event{};  // none: no phase
        std::string id{};                   // also names the table's voice room
        std::vector<ModeratorModel> moderators{};
        // This is the inner PlayerModel, the public seat. The outer one, with the role, is reached
        // through `player`.
        std::vector<PlayerModel> players{};  // in seat order
        std::vector<GiftApiModel> gifts{};

        BOOST_DESCRIBE_CLASS(GameModel, (),
                             (dayNumber, viewerCount, trustedViewerCount, event, id, moderators, players, gifts),
                             (), ())
    };

    // Holds the role and the traded flag but no id, so it does not tell by itself which entry of
    // game.players is the user's.
    std::optional<PlayerModel> player{};
    std::optional<ModeratorModel> moderator{};
    GameModel game{};
    // Address and port are separate optionals, so one can have a value without the other; check
    // both before using them. The room to join on that server is named by game.id.
    std::optional<std::string> hostAddress{};  // the game's voice server
    std::optional<std::int32_t> port{};
};

// The outer struct is described from outside, in its own namespace and after its definition,
// whereas the nested ones use the form that stands inside the class. This form takes one member
// list, without the protected and private groups.
BOOST_DESCRIBE_STRUCT(InterrogatorGameSignalrModel, (), (player, moderator, game, hostAddress, port))

}  // namespace Mafia::Services::HubService::Models
