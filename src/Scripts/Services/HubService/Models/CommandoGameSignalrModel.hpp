/*
 * Plain data structs, nested from the whole snapshot down to a single seat or phase, and described
 * to Boost.Describe so that generic code can walk their members by name. The root keeps what
 * belongs to the viewing user (player, moderator) apart from the table itself (game). Inside game,
 * the event's type tells which of its optional data objects to read. Whoever adds a member must
 * also add it to the describe list of its struct: one left out still compiles, but code that works
 * from the descriptions does not see it.
 */
#pragma once
// The server's whole picture of one running Commando game as the receiving user may see it:
// pushed by the Commando game hub as "GameUpdated" and returned by the REST game details.
// Built like the RolePlaying snapshot, with the guns of this mode, no roles in play and its
// own phases (the day shooting turn among them). Read only.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Services/HubService/Models/CommandoGameEventType.hpp"
#include "Scripts/Services/HubService/Models/Direction.hpp"
#include "Scripts/Services/HubService/Models/VotingStatus.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::HubService::Models {

// PlayerModel and ModeratorModel each exist twice, here and inside GameModel, with different
// fields. Within GameModel the inner ones hide these, so the seats in players are of the inner
// type while the player member at the end of this struct is of the outer one.
struct CommandoGameSignalrModel {
    // The viewing user's own seat (none for a spectator).
    struct PlayerModel {
        bool hasGun = false;  // given by the Rifleman
        // Commando is just the starting value. A default-made model reads as a Commando, so use
        // role only when the optional that holds this model has a value.
        Domain::Enums::CommandoGameRole role = Domain::Enums::CommandoGameRole::Commando;

        // The four lists after the name are the bases, then the public, protected and private
        // members. These structs have only public members, so the other lists stay empty.
        BOOST_DESCRIBE_CLASS(PlayerModel, (), (hasGun, role), (), ())
    };

    // Every seat's role, when the user moderates this game.
    struct ModeratorModel {
        // One entry for a seat, found by searching for its playerId; the position in the list is
        // not promised to match the seat number.
        struct PlayerRolesModel {
            std::int64_t playerId = 0;
            Domain::Enums::CommandoGameRole role = Domain::Enums::CommandoGameRole::Commando;
            bool hasGun = false;
            // Found in the moderator's view alone: neither the viewer's own model nor the public
            // seat has an armor flag.
            bool hasArmor = false;

            BOOST_DESCRIBE_CLASS(PlayerRolesModel, (), (playerId, role, hasGun, hasArmor), (), ())
        };

        std::vector<PlayerRolesModel> playerRoles{};

        BOOST_DESCRIBE_CLASS(ModeratorModel, (), (playerRoles), (), ())
    };

    // The two prices are independent optionals, so both, one or neither may be set. With
    // requiredCoins 50 and requiredGems none, there is no gem price, which is not the same as a
    // gem price of 0.
    struct GiftApiModel {
        std::int32_t id = 0;
        std::optional<std::int32_t> requiredCoins{};
        std::optional<std::int32_t> requiredGems{};

        BOOST_DESCRIBE_CLASS(GiftApiModel, (), (id, requiredCoins, requiredGems), (), ())
    };

    // The part of the snapshot about the table as a whole. A seat here has no role or gun field;
    // those are found in the outer player and moderator objects.
    struct GameModel {
        // One seat.
        struct PlayerModel {
            // The type lets this flag, isConnected and isDead combine freely. A seat can be dead
            // and still connected, for example, so test the flag that is meant and do not derive
            // one from another.
            bool hasLeftTheGame = false;
            Core::Utilities::AvatarDetailsModel avatarDetails{};
            std::string displayName{};
            std::int64_t id = 0;
            bool isConnected = false;
            bool isDead = false;
            bool isNextTurn = false;
            // A separate value from id. The phase objects and the moderator's role list name
            // players by a 64-bit playerId, so do not look a player up by this number.
            std::int32_t number = 0;
            bool readyToShoot = false;  // a gun holder ready to shoot this day
            std::int32_t voteCount = 0;
            VotingStatus votingStatus = VotingStatus::NotVoted;
            // None is distinct from a gift whose id is 0, so test for a value before comparing.
            std::optional<std::int32_t> giftId{};

            BOOST_DESCRIBE_CLASS(PlayerModel, (),
                                 (hasLeftTheGame, avatarDetails, displayName, id, isConnected, isDead, isNextTurn,
                                  number, readyToShoot, voteCount, votingStatus, giftId),
                                 (), ())
        };

        // What the table shows of a moderator. Unlike the outer ModeratorModel it holds no roles,
        // so nothing secret is read from here.
        struct ModeratorModel {
            std::int64_t id = 0;
            bool isConnected = false;
            bool hasLeftTheGame = false;
            std::string displayName{};
            std::int32_t number = 0;

            BOOST_DESCRIBE_CLASS(ModeratorModel, (), (id, isConnected, hasLeftTheGame, displayName, number), (), ())
        };

        // The current phase; the data object of its `type` is sent with it.
        struct EventModel {
            // The start and the finish of a phase have types of their own even where the fields
            // are equal, so a field can be added to one without changing the other.
            struct PlayerIntroductionTurnStartedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(PlayerIntroductionTurnStartedEventModel, (), (playerId), (), ())
            };
            struct PlayerIntroductionTurnFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(PlayerIntroductionTurnFinishedEventModel, (), (playerId), (), ())
            };
            struct ShowingTurnsEventModel {
                // Direction and starter together give the order of the turns. With seats A, B, C,
                // D and starter C, one direction gives C, D, A, B and the other C, B, A, D; both
                // wrap round at the end of the list.
                Direction direction = Direction::Clockwise;
                std::int64_t starterPlayerId = 0;
                bool isFinal = false;
                BOOST_DESCRIBE_CLASS(ShowingTurnsEventModel, (), (direction, starterPlayerId, isFinal), (), ())
            };
            struct PlayerTurnStartedEventModel {
                struct ChallengeRequesterModel {
                    // False alone does not tell a request still open from one that was refused.
                    bool accepted = false;
                    std::int64_t playerId = 0;
                    BOOST_DESCRIBE_CLASS(ChallengeRequesterModel, (), (accepted, playerId), (), ())
                };

                // Who may ask for a challenge is kept apart from who has asked, which is in
                // challengeRequesters; playerId below is the player whose turn it is.
                std::vector<std::int64_t> challengeAvailableForPlayerIds{};
                std::vector<ChallengeRequesterModel> challengeRequesters{};
                std::int64_t playerId = 0;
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
                // Sent as a ready number. Nothing here derives it from the lists below, so do not
                // replace it with a count of the available voters.
                std::int32_t quorum = 0;
                std::vector<std::int64_t> voteAvailableForPlayerIds{};
                std::vector<std::int64_t> voterPlayerIds{};
                BOOST_DESCRIBE_CLASS(VotingStartedEventModel, (),
                                     (playerId, isFirstPlayer, quorum, voteAvailableForPlayerIds, voterPlayerIds), (),
                                     ())
            };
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
            // The vote on the defender's exit.
            struct DefenseVotingStartedEventModel {
                // The same fields as in VotingStartedEventModel, repeated in a separate type; a
                // change to the data of a vote has to be made in both.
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
            // Counts by side, without player ids. A reader can tell that 2 citizens and 1 mafia
            // were killed, but not who they were.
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
            struct LastNightStartedEventModel {
                bool citizenSuccessfulShooting = false;  // the citizens' night shot hit
                std::vector<std::int64_t> killedPlayerIds{};
                BOOST_DESCRIBE_CLASS(LastNightStartedEventModel, (), (citizenSuccessfulShooting, killedPlayerIds), (),
                                     ())
            };
            // Read in this order: exited none, nobody left (the highest voted are listed);
            // false, playerId is the Guard and stays; true, playerId left, with the side isMafia
            // tells when it has a value.
            struct PlayerExitResultStartedEventModel {
                // Has three states, so test for a value first and then read it. An optional that
                // holds false still converts to true in a condition, so a bare test would take the
                // Guard who stays for a player who left.
                std::optional<bool> exited{};
                std::vector<std::int64_t> highestVoteRecordPlayerIds{};
                // None means that the side is not told. Falling back to false would wrongly show
                // the player as a citizen.
                std::optional<bool> isMafia{};
                std::optional<std::int64_t> playerId{};
                BOOST_DESCRIBE_CLASS(PlayerExitResultStartedEventModel, (),
                                     (exited, highestVoteRecordPlayerIds, isMafia, playerId), (), ())
            };
            struct ShootTurnStartedEventModel {
                std::int64_t playerId = 0;  // the gun holder whose turn it is
                BOOST_DESCRIBE_CLASS(ShootTurnStartedEventModel, (), (playerId), (), ())
            };
            struct ShootTurnFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(ShootTurnFinishedEventModel, (), (playerId), (), ())
            };

            // ShowingRole, the starting value, has no data object among the members below, so with
            // it there is none to read.
            CommandoGameEventType type = CommandoGameEventType::ShowingRole;
            // The time left as of this snapshot; it does not count down by itself. Divided by
            // totalSeconds it gives the share left, as 15 of 60 gives 0.25, but totalSeconds
            // starts at 0 and has to be checked before dividing.
            float remainingSeconds = 0;
            float totalSeconds = 0;
            // Nothing in the struct ties these optionals to type or keeps two from being set at
            // once. Choose by type, and check that the chosen one has a value before reading it.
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
            // The member's name has Result in it and the type's name does not. The description
            // publishes the member's name, so that is the one that must not change.
            std::optional<LastNightStartedEventModel> lastNightResultStartedEvent{};
            std::optional<PlayerExitResultStartedEventModel> playerExitResultStartedEvent{};
            std::optional<ShootTurnStartedEventModel> shootTurnStartedEvent{};
            std::optional<ShootTurnFinishedEventModel> shootTurnFinishedEvent{};

            // Names all the members above. A misspelt name here fails to compile, but a forgotten
            // one does not.
            BOOST_DESCRIBE_CLASS(EventModel, (),
                                 (type, remainingSeconds, totalSeconds, playerIntroductionTurnStartedEvent,
                                  playerIntroductionTurnFinishedEvent, showingTurnsEvent, playerTurnStartedEvent,
                                  playerTurnFinishedEvent, challengeStartedEvent, challengeFinishedEvent,
                                  votingStartedEvent, votingFinishedEvent, defendingStartedEvent,
                                  defendingFinishedEvent, defenseVotingStartedEvent, defenseVotingFinishedEvent,
                                  statusQueryRequestStartedEvent, statusQueryResultStartedEvent, willStartedEvent,
                                  willFinishedEvent, lastNightResultStartedEvent, playerExitResultStartedEvent,
                                  shootTurnStartedEvent, shootTurnFinishedEvent),
                                 (), ())
        };

        std::optional<EventModel> event{};  // none: no phase
        std::int32_t dayNumber = 0;
        std::int32_t viewerCount = 0;
        std::int32_t trustedViewerCount = 0;
        std::string id{};                     // also names the table's voice room
        // The order carries meaning, so do not sort the list or remove the dead and departed from
        // it in place.
        std::vector<PlayerModel> players{};   // in seat order
        std::vector<ModeratorModel> moderators{};
        std::vector<GiftApiModel> gifts{};

        BOOST_DESCRIBE_CLASS(GameModel, (),
                             (event, dayNumber, viewerCount, trustedViewerCount, id, players, moderators, gifts),
                             (), ())
    };

    std::optional<PlayerModel> player{};
    std::optional<ModeratorModel> moderator{};
    GameModel game{};
    std::string hostAddress{};  // the game's voice server
    // A missing port is none, not 0. The address is a plain string, so there only an empty one can
    // show that it is missing.
    std::optional<std::int32_t> port{};
};

// This form stands outside the struct, in the same namespace and after its full definition, and
// takes just the bases and the members.
BOOST_DESCRIBE_STRUCT(CommandoGameSignalrModel, (), (player, moderator, game, hostAddress, port))

}  // namespace Mafia::Services::HubService::Models
