#pragma once
// The server's whole picture of one running RolePlaying game as the receiving user may see it:
// pushed by the RolePlaying game hub as "GameUpdated" and returned by the REST game details.
// Read only: every snapshot stands alone and is converted afresh into the game-state model.
//
// An object that may be absent is an std::optional (the user's own role data, the moderator's
// view, the phase and its data); a nullable value too. The two interrogation-vote records keep
// their capitalised keys (`PlayerId`, `VotedPlayerId`); reading matches them whatever the case.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingSide.hpp"
#include "Scripts/Services/HubService/Models/Direction.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameEventType.hpp"
#include "Scripts/Services/HubService/Models/VotingStatus.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::HubService::Models {

struct RolePlayingGameSignalrModel {
    // The receiving user's own secret data, when the user plays in this game.
    struct PlayerModel {
        Domain::Enums::RolePlayingGameRole role = Domain::Enums::RolePlayingGameRole::Godfather;
        bool traded = false;  // traded by the night's trade
        bool hasGun = false;
        // The Nostradamus's side: true the mafia, false the citizens, none not decided (or not
        // the Nostradamus).
        std::optional<bool> nostradamusAsMafia{};
        bool canKillAsExploder = false;
        bool canKillAsSamurai = false;

        BOOST_DESCRIBE_CLASS(PlayerModel, (),
                             (role, traded, hasGun, nostradamusAsMafia, canKillAsExploder, canKillAsSamurai), (), ())
    };

    // Every player's role, when the user moderates this game.
    struct ModeratorModel {
        struct PlayerRolesModel {
            std::int64_t playerId = 0;  // matches the entry to its seat
            Domain::Enums::RolePlayingGameRole role = Domain::Enums::RolePlayingGameRole::Godfather;
            bool traded = false;
            bool hasGun = false;
            bool hasArmor = false;
            std::optional<bool> nostradamusAsMafia{};

            BOOST_DESCRIBE_CLASS(PlayerRolesModel, (), (playerId, role, traded, hasGun, hasArmor, nostradamusAsMafia),
                                 (), ())
        };

        std::vector<PlayerRolesModel> playerRoles{};

        BOOST_DESCRIBE_CLASS(ModeratorModel, (), (playerRoles), (), ())
    };

    // A gift players can send each other during the game; it carries one price: coins when
    // given, otherwise gems.
    struct GiftApiModel {
        std::int32_t id = 0;  // selects the gift's picture
        std::optional<std::int32_t> requiredCoins{};
        std::optional<std::int32_t> requiredGems{};

        BOOST_DESCRIBE_CLASS(GiftApiModel, (), (id, requiredCoins, requiredGems), (), ())
    };

    // The table and the current phase.
    struct GameModel {
        // One seat.
        struct PlayerModel {
            Core::Utilities::AvatarDetailsModel avatarDetails{};
            std::string displayName{};
            bool hasLeftTheGame = false;
            std::int64_t id = 0;  // the user id every player id of the snapshot refers to
            bool isConnected = false;
            bool isDead = false;
            bool isNextTurn = false;
            bool talkative = false;
            std::int32_t number = 0;  // the seat number
            std::int32_t voteCount = 0;
            VotingStatus votingStatus = VotingStatus::NotVoted;
            bool silenced = false;
            bool readyToShoot = false;
            bool readyAsASamurai = false;
            bool readyAsExploder = false;
            bool innocenceRevealed = false;
            std::optional<std::int32_t> giftId{};  // the gift shown on the seat
            bool interrogated = false;             // stands in the interrogation vote

            BOOST_DESCRIBE_CLASS(PlayerModel, (),
                                 (avatarDetails, displayName, hasLeftTheGame, id, isConnected, isDead, isNextTurn,
                                  talkative, number, voteCount, votingStatus, silenced, readyToShoot, readyAsASamurai,
                                  readyAsExploder, innocenceRevealed, giftId, interrogated),
                                 (), ())
        };

        struct ModeratorModel {
            std::string displayName{};
            bool hasLeftTheGame = false;
            std::int64_t id = 0;
            bool isConnected = false;
            std::int32_t number = 0;

            BOOST_DESCRIBE_CLASS(ModeratorModel, (), (displayName, hasLeftTheGame, id, isConnected, number), (), ())
        };

        // The current phase: its timer, its type and, for the phases that have any, its data
        // (only the object that belongs to `type` is sent).
        struct EventModel {
            struct ChallengeFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(ChallengeFinishedEventModel, (), (playerId), (), ())
            };
            struct ChallengeStartedEventModel {
                std::int64_t playerId = 0;  // who speaks in the challenge
                BOOST_DESCRIBE_CLASS(ChallengeStartedEventModel, (), (playerId), (), ())
            };
            struct DefendingFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(DefendingFinishedEventModel, (), (playerId), (), ())
            };
            struct DefendingStartedEventModel {
                std::int64_t playerId = 0;  // the defender
                BOOST_DESCRIBE_CLASS(DefendingStartedEventModel, (), (playerId), (), ())
            };
            struct DefenseVotingFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(DefenseVotingFinishedEventModel, (), (playerId), (), ())
            };
            // The vote after a defence; the fields mean what they mean in VotingStartedEventModel.
            struct DefenseVotingStartedEventModel {
                std::int64_t playerId = 0;
                std::int32_t quorum = 0;
                bool isFirstPlayer = false;
                std::vector<std::int64_t> voteAvailableForPlayerIds{};
                std::vector<std::int64_t> voterPlayerIds{};
                BOOST_DESCRIBE_CLASS(DefenseVotingStartedEventModel, (),
                                     (playerId, quorum, isFirstPlayer, voteAvailableForPlayerIds, voterPlayerIds), (),
                                     ())
            };
            // The night's outcome.
            struct LastNightResultStartedEventModel {
                // A player whose side was exposed in the night.
                struct HypnotizePlayerModel {
                    std::int64_t playerId = 0;
                    Domain::Enums::RolePlayingSide side = Domain::Enums::RolePlayingSide::Citizen;
                    BOOST_DESCRIBE_CLASS(HypnotizePlayerModel, (), (playerId, side), (), ())
                };

                std::vector<std::int64_t> killedPlayerIds{};  // empty: nobody left the game
                std::vector<HypnotizePlayerModel> hypnotizedPlayers{};
                std::optional<std::int64_t> revivedPlayerId{};  // whom the Necromancer brought back
                BOOST_DESCRIBE_CLASS(LastNightResultStartedEventModel, (),
                                     (killedPlayerIds, hypnotizedPlayers, revivedPlayerId), (), ())
            };
            // The exit after a vote: a record for the highest voted when there are any, else the
            // players the vote concerned.
            struct PlayerExitResultStartedEventModel {
                struct ExitPlayerModel {
                    std::optional<Domain::Enums::RolePlayingSide> side{};  // none: left without showing one
                    std::int64_t playerId = 0;
                    bool hasArmor = false;  // keeps the seat thanks to the armour
                    BOOST_DESCRIBE_CLASS(ExitPlayerModel, (), (side, playerId, hasArmor), (), ())
                };

                std::vector<std::int64_t> highestVoteRecordPlayerIds{};
                std::vector<ExitPlayerModel> players{};
                BOOST_DESCRIBE_CLASS(PlayerExitResultStartedEventModel, (), (highestVoteRecordPlayerIds, players), (),
                                     ())
            };
            struct PlayerIntroductionTurnFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(PlayerIntroductionTurnFinishedEventModel, (), (playerId), (), ())
            };
            struct PlayerIntroductionTurnStartedEventModel {
                std::int64_t playerId = 0;  // who introduces
                BOOST_DESCRIBE_CLASS(PlayerIntroductionTurnStartedEventModel, (), (playerId), (), ())
            };
            struct PlayerTurnFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(PlayerTurnFinishedEventModel, (), (playerId), (), ())
            };
            // A speech.
            struct PlayerTurnStartedEventModel {
                struct ChallengeRequesterModel {
                    bool accepted = false;  // the speaker accepted this request
                    std::int64_t playerId = 0;
                    BOOST_DESCRIBE_CLASS(ChallengeRequesterModel, (), (accepted, playerId), (), ())
                };

                std::vector<std::int64_t> challengeAvailableForPlayerIds{};
                std::vector<ChallengeRequesterModel> challengeRequesters{};
                std::int64_t playerId = 0;  // the speaker
                BOOST_DESCRIBE_CLASS(PlayerTurnStartedEventModel, (),
                                     (challengeAvailableForPlayerIds, challengeRequesters, playerId), (), ())
            };
            // The speaking order of the round.
            struct ShowingTurnsEventModel {
                Direction direction = Direction::Clockwise;
                std::int64_t starterPlayerId = 0;
                bool isFinal = false;
                BOOST_DESCRIBE_CLASS(ShowingTurnsEventModel, (), (direction, starterPlayerId, isFinal), (), ())
            };
            struct StatusQueryRequestStartedEventModel {
                std::vector<std::int64_t> playerIds{};  // who has asked for the status query so far
                BOOST_DESCRIBE_CLASS(StatusQueryRequestStartedEventModel, (), (playerIds), (), ())
            };
            // The players out of the game by side; a side without a count is not shown.
            struct StatusQueryResultStartedEventModel {
                std::int32_t killedCitizenCount = 0;
                std::optional<std::int32_t> killedMafiaCount{};
                std::optional<std::int32_t> killedIndependentCount{};
                BOOST_DESCRIBE_CLASS(StatusQueryResultStartedEventModel, (),
                                     (killedCitizenCount, killedMafiaCount, killedIndependentCount), (), ())
            };
            struct VotingFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(VotingFinishedEventModel, (), (playerId), (), ())
            };
            // A vote on one player.
            struct VotingStartedEventModel {
                std::int64_t playerId = 0;  // the player voted on
                bool isFirstPlayer = false;  // the first of the round
                std::int32_t quorum = 0;
                std::vector<std::int64_t> voteAvailableForPlayerIds{};  // who may vote
                std::vector<std::int64_t> voterPlayerIds{};             // who has voted
                BOOST_DESCRIBE_CLASS(VotingStartedEventModel, (),
                                     (playerId, isFirstPlayer, quorum, voteAvailableForPlayerIds, voterPlayerIds), (),
                                     ())
            };
            struct WillFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(WillFinishedEventModel, (), (playerId), (), ())
            };
            struct WillStartedEventModel {
                std::int64_t playerId = 0;  // who speaks the will
                BOOST_DESCRIBE_CLASS(WillStartedEventModel, (), (playerId), (), ())
            };
            struct ShootTurnStartedEventModel {
                std::int64_t playerId = 0;  // who shoots
                BOOST_DESCRIBE_CLASS(ShootTurnStartedEventModel, (), (playerId), (), ())
            };
            struct ShootTurnFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(ShootTurnFinishedEventModel, (), (playerId), (), ())
            };
            struct ExploderTurnStartedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(ExploderTurnStartedEventModel, (), (playerId), (), ())
            };
            struct ExploderTurnFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(ExploderTurnFinishedEventModel, (), (playerId), (), ())
            };
            struct SamuraiTurnStartedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(SamuraiTurnStartedEventModel, (), (playerId), (), ())
            };
            struct SamuraiTurnFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(SamuraiTurnFinishedEventModel, (), (playerId), (), ())
            };
            struct GovernorDecisionStartedEventModel {
                std::int64_t votedPlayerId = 0;  // whom the vote sends out
                BOOST_DESCRIBE_CLASS(GovernorDecisionStartedEventModel, (), (votedPlayerId), (), ())
            };
            struct GovernorDecisionFinishedEventModel {
                bool canceledTheVote = false;
                BOOST_DESCRIBE_CLASS(GovernorDecisionFinishedEventModel, (), (canceledTheVote), (), ())
            };
            struct NightStartedEventModel {
                bool virginActionActivated = false;
                BOOST_DESCRIBE_CLASS(NightStartedEventModel, (), (virginActionActivated), (), ())
            };
            // A turn of the interrogation vote: PlayerId votes between the two interrogated players.
            struct InterrogeVotingStartedEventModel {
                std::int64_t PlayerId = 0;
                std::optional<std::int64_t> VotedPlayerId{};
                BOOST_DESCRIBE_CLASS(InterrogeVotingStartedEventModel, (), (PlayerId, VotedPlayerId), (), ())
            };
            struct InterrogeVotingFinishedEventModel {
                std::int64_t PlayerId = 0;
                BOOST_DESCRIBE_CLASS(InterrogeVotingFinishedEventModel, (), (PlayerId), (), ())
            };
            struct InterrogatedPlayerTurnStartedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(InterrogatedPlayerTurnStartedEventModel, (), (playerId), (), ())
            };
            struct InterrogatedPlayerTurnFinishedEventModel {
                std::int64_t playerId = 0;
                BOOST_DESCRIBE_CLASS(InterrogatedPlayerTurnFinishedEventModel, (), (playerId), (), ())
            };
            struct InterrogatorDecisionFinishedEventModel {
                bool accepted = false;  // true: the interrogation goes on to its vote
                BOOST_DESCRIBE_CLASS(InterrogatorDecisionFinishedEventModel, (), (accepted), (), ())
            };

            float remainingSeconds = 0;  // counted by the server
            float totalSeconds = 0;
            RolePlayingGameEventType type = RolePlayingGameEventType::ShowingRole;
            std::optional<ChallengeFinishedEventModel> challengeFinishedEvent{};
            std::optional<ChallengeStartedEventModel> challengeStartedEvent{};
            std::optional<DefendingFinishedEventModel> defendingFinishedEvent{};
            std::optional<DefendingStartedEventModel> defendingStartedEvent{};
            std::optional<DefenseVotingFinishedEventModel> defenseVotingFinishedEvent{};
            std::optional<DefenseVotingStartedEventModel> defenseVotingStartedEvent{};
            std::optional<LastNightResultStartedEventModel> lastNightResultStartedEvent{};
            std::optional<PlayerExitResultStartedEventModel> playerExitResultStartedEvent{};
            std::optional<PlayerIntroductionTurnFinishedEventModel> playerIntroductionTurnFinishedEvent{};
            std::optional<PlayerIntroductionTurnStartedEventModel> playerIntroductionTurnStartedEvent{};
            std::optional<PlayerTurnFinishedEventModel> playerTurnFinishedEvent{};
            std::optional<PlayerTurnStartedEventModel> playerTurnStartedEvent{};
            std::optional<ShowingTurnsEventModel> showingTurnsEvent{};
            std::optional<StatusQueryRequestStartedEventModel> statusQueryRequestStartedEvent{};
            std::optional<StatusQueryResultStartedEventModel> statusQueryResultStartedEvent{};
            std::optional<VotingFinishedEventModel> votingFinishedEvent{};
            std::optional<VotingStartedEventModel> votingStartedEvent{};
            std::optional<WillFinishedEventModel> willFinishedEvent{};
            std::optional<WillStartedEventModel> willStartedEvent{};
            std::optional<ShootTurnStartedEventModel> shootTurnStartedEvent{};
            std::optional<ShootTurnFinishedEventModel> shootTurnFinishedEvent{};
            std::optional<ExploderTurnStartedEventModel> exploderTurnStartedEvent{};
            std::optional<ExploderTurnFinishedEventModel> exploderTurnFinishedEvent{};
            std::optional<SamuraiTurnStartedEventModel> samuraiTurnStartedEvent{};
            std::optional<SamuraiTurnFinishedEventModel> samuraiTurnFinishedEvent{};
            std::optional<GovernorDecisionStartedEventModel> governorDecisionStartedEvent{};
            std::optional<GovernorDecisionFinishedEventModel> governorDecisionFinishedEvent{};
            std::optional<NightStartedEventModel> nightStartedEvent{};
            std::optional<InterrogeVotingStartedEventModel> interrogateVotingStartedEvent{};
            std::optional<InterrogeVotingFinishedEventModel> interrogateVotingFinishedEvent{};
            std::optional<InterrogatedPlayerTurnStartedEventModel> interrogatedPlayerTurnStartedEvent{};
            std::optional<InterrogatedPlayerTurnFinishedEventModel> interrogatedPlayerTurnFinishedEvent{};
            std::optional<InterrogatorDecisionFinishedEventModel> interrogatorDecisionFinishedEvent{};

            BOOST_DESCRIBE_CLASS(EventModel, (),
                                 (remainingSeconds, totalSeconds, type, challengeFinishedEvent, challengeStartedEvent,
                                  defendingFinishedEvent, defendingStartedEvent, defenseVotingFinishedEvent,
                                  defenseVotingStartedEvent, lastNightResultStartedEvent, playerExitResultStartedEvent,
                                  playerIntroductionTurnFinishedEvent, playerIntroductionTurnStartedEvent,
                                  playerTurnFinishedEvent, playerTurnStartedEvent, showingTurnsEvent,
                                  statusQueryRequestStartedEvent, statusQueryResultStartedEvent, votingFinishedEvent,
                                  votingStartedEvent, willFinishedEvent, willStartedEvent, shootTurnStartedEvent,
                                  shootTurnFinishedEvent, exploderTurnStartedEvent, exploderTurnFinishedEvent,
                                  samuraiTurnStartedEvent, samuraiTurnFinishedEvent, governorDecisionStartedEvent,
                                  governorDecisionFinishedEvent, nightStartedEvent, interrogateVotingStartedEvent,
                                  interrogateVotingFinishedEvent, interrogatedPlayerTurnStartedEvent,
                                  interrogatedPlayerTurnFinishedEvent, interrogatorDecisionFinishedEvent),
                                 (), ())
        };

        std::int32_t dayNumber = 0;
        std::int32_t viewerCount = 0;
        std::int32_t trustedViewerCount = 0;
        std::optional<EventModel> event{};  // none: no phase
        std::string id{};                   // the game's id
        std::vector<ModeratorModel> moderators{};
        std::vector<PlayerModel> players{};  // in seat order
        std::vector<Domain::Enums::RolePlayingGameRole> roles{};  // of the game's setup
        std::vector<GiftApiModel> gifts{};  // in the order of the gift panel's slots

        BOOST_DESCRIBE_CLASS(GameModel, (),
                             (dayNumber, viewerCount, trustedViewerCount, event, id, moderators, players, roles, gifts),
                             (), ())
    };

    std::optional<PlayerModel> player{};        // the user plays in this game
    std::optional<ModeratorModel> moderator{};  // the user moderates it (neither: the user watches)
    GameModel game{};
    std::string hostAddress{};  // the game's voice server (the REST reply carries it and the port)
    std::optional<std::int32_t> port{};
};

BOOST_DESCRIBE_STRUCT(RolePlayingGameSignalrModel, (), (player, moderator, game, hostAddress, port))

}  // namespace Mafia::Services::HubService::Models
