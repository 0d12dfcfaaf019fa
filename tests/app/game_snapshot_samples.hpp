#pragma once
// Game snapshots as the server writes them: one per mode, each mid-game and seen by a
// different kind of user (a seated player, a moderator, a gun holder). Used as REST replies
// and decoded on their own.

namespace SnapshotSamples {

// A seated Nostradamus (sided with the citizens) during a vote on seat 2, seven seats.
inline constexpr const char* kRolePlaying = R"({
  "player": {"role": 200, "traded": false, "hasGun": true, "nostradamusAsMafia": false,
             "canKillAsExploder": false, "canKillAsSamurai": true},
  "game": {
    "dayNumber": 3, "viewerCount": 41, "trustedViewerCount": 4,
    "id": "rp-7f3a",
    "event": {
      "remainingSeconds": 17.5, "totalSeconds": 30, "type": 16,
      "votingStartedEvent": {"playerId": 1002, "isFirstPlayer": true, "quorum": 4,
                             "voteAvailableForPlayerIds": [1001, 1003, 1004, 1005],
                             "voterPlayerIds": [1003]}
    },
    "moderators": [{"displayName": "گرداننده", "hasLeftTheGame": false, "id": 900, "isConnected": true, "number": 1}],
    "players": [
      {"avatarDetails": {"avatar": 12, "crown": 2, "frame": 5}, "displayName": "سارا", "hasLeftTheGame": false,
       "id": 1001, "isConnected": true, "isDead": false, "isNextTurn": false, "talkative": true, "number": 1,
       "voteCount": 0, "votingStatus": 0, "silenced": false, "readyToShoot": false, "readyAsASamurai": true,
       "readyAsExploder": false, "innocenceRevealed": false, "giftId": 3, "interrogated": false},
      {"avatarDetails": {"avatar": 4, "crown": 0, "frame": 1}, "displayName": "Reza", "id": 1002, "isConnected": true,
       "number": 2, "voteCount": 4, "votingStatus": 2, "silenced": true},
      {"displayName": "مینا", "id": 1003, "number": 3, "isDead": true, "hasLeftTheGame": true},
      {"displayName": "p4", "id": 1004, "number": 4},
      {"displayName": "p5", "id": 1005, "number": 5},
      {"displayName": "p6", "id": 1006, "number": 6, "isDead": true},
      {"displayName": "p7", "id": 1007, "number": 7, "giftId": null}
    ],
    "roles": [0, 15, 114, 115, 127, 127, 200],
    "gifts": [{"id": 1, "requiredCoins": 50}, {"id": 2, "requiredGems": 3}]
  },
  "hostAddress": "voice-2.example.net",
  "port": 7779
})";

// The moderator of an Interrogator game, during the interrogation vote.
inline constexpr const char* kInterrogator = R"({
  "moderator": {"playerRoles": [
    {"playerId": 2001, "role": 0, "traded": false},
    {"playerId": 2002, "role": 5, "traded": false},
    {"playerId": 2003, "role": 8, "traded": true}
  ]},
  "game": {
    "dayNumber": 2, "viewerCount": 5, "trustedViewerCount": 1, "id": "int-19",
    "event": {"remainingSeconds": 9, "totalSeconds": 15, "type": 37,
              "interrogateVotingStartedEvent": {"PlayerId": 2001, "VotedPlayerId": 2003}},
    "moderators": [{"displayName": "مدیر", "hasLeftTheGame": false, "id": 950, "isConnected": true, "number": 1}],
    "players": [
      {"avatarDetails": {"avatar": 1, "crown": 0, "frame": 0}, "displayName": "علی", "hasLeftTheGame": false,
       "id": 2001, "isConnected": true, "isDead": false, "isNextTurn": true, "interrogated": false, "number": 1,
       "voteCount": 0, "votingStatus": 0},
      {"displayName": "نرگس", "id": 2002, "number": 2, "interrogated": true, "giftId": 6},
      {"displayName": "Omid", "id": 2003, "number": 3, "interrogated": true, "votingStatus": 1, "voteCount": 1}
    ],
    "gifts": [{"id": 6, "requiredCoins": 20}]
  },
  "hostAddress": "voice-1.example.net",
  "port": 7777
})";

// A Detective holding a gun during a day shooting turn.
inline constexpr const char* kCommando = R"({
  "player": {"hasGun": true, "role": 1},
  "game": {
    "event": {"type": 33, "remainingSeconds": 4.25, "totalSeconds": 10,
              "shootTurnStartedEvent": {"playerId": 3004}},
    "dayNumber": 4, "viewerCount": 12, "trustedViewerCount": 0, "id": "cmd-88",
    "players": [
      {"hasLeftTheGame": false, "avatarDetails": {"avatar": 7, "crown": 1, "frame": 3}, "displayName": "Kian",
       "id": 3001, "isConnected": true, "isDead": false, "isNextTurn": false, "number": 1, "readyToShoot": false,
       "voteCount": 0, "votingStatus": 0},
      {"displayName": "p2", "id": 3002, "number": 2, "isDead": true},
      {"displayName": "p3", "id": 3003, "number": 3},
      {"displayName": "تیرانداز", "id": 3004, "number": 4, "readyToShoot": true, "giftId": 2}
    ],
    "moderators": [{"id": 960, "isConnected": false, "hasLeftTheGame": true, "displayName": "mod", "number": 1}],
    "gifts": []
  },
  "hostAddress": "voice-3.example.net",
  "port": 7790
})";

}  // namespace SnapshotSamples
