#!/usr/bin/env python3
"""The callbacks check against small planted source trees: each case writes one file and
expects the check to pass or to name the offending line."""
import os
import sys
import tempfile

from planted_tree import plant
from planted_tree import run as run_check

SCRIPT = sys.argv[1]

# (the file, its line of code, whether the check must fail)
CASES = [
    ("Scripts/Presentation/Main/Home/HomePage.cpp", "    _button->onClick.UnsubscribeAll();", True),
    ("Scripts/Presentation/Components/Tab.cpp", "    button.onClick . UnsubscribeAll ();", True),
    ("Scripts/Services/Network/NetworkService.cpp", "    manager->onStopClient.UnsubscribeAll();", True),
    ("Scripts/Presentation/Main/Home/HomePage.hpp", "    _clicked = _button->onClick.SubscribeScoped([this] { Select(); });", False),
    ("Scripts/Presentation/Main/Home/HomePage.cpp", "    // never onClick.UnsubscribeAll() here", False),
    ("Scripts/Services/HubService/HubEvent.hpp", "    void UnsubscribeAll() { slots.clear(); }", False),
    ("engine/ui/Button.cpp", "    onClick.UnsubscribeAll();", False),
    ("Scripts/Services/Network/MafiaNetworkManager.cpp", "    onClientConnect.UnsubscribeAll();", False),
    # Pages hold their subscriptions as guards.
    ("Scripts/Presentation/Main/Home/HomePage.cpp", "    _token = hub->onConnected().Subscribe([this] { Enter(); });", True),
    ("Scripts/Presentation/Components/Tab.cpp", "    if (_button) _button->onClick . Subscribe ([this] {});", True),
    ("Scripts/Presentation/Main/Home/HomePage.cpp", "    _once = hub.onConnected().SubscribeOnce([this] { Enter(); });", False),
    ("Scripts/Presentation/Components/Log.cpp", "void Log::Awake() { Subscribe(); }", False),
    ("Scripts/Services/Network/VoiceSessionService.cpp", "    manager->onClientConnect.Subscribe([] {});", False),
    # Only the network services look the voice manager up.
    ("Scripts/Presentation/Main/Lobby/LobbyPageController.cpp", "    auto* m = _networkService->mafiaNetworkManager();", True),
    ("Scripts/Services/Game/GameService.cpp", "    network.mafiaNetworkManager ()->StopClient();", True),
    ("Scripts/Services/Network/VoiceSessionService.cpp", "    auto* m = _networkService->mafiaNetworkManager();", False),
]


def run(tree):
    return run_check(SCRIPT, tree)


def main():
    failures = []
    for path, code_line, flagged in CASES:
        with tempfile.TemporaryDirectory() as tree:
            plant(tree, path, "#include <vector>\n\nvoid F() {\n" + code_line + "\n}\n")
            code, out = run(tree)
            if flagged and (code != 1 or f"{path}:4:" not in out):
                failures.append(f"{path}: {code_line!r}: expected a failure naming line 4, got {code}: {out!r}")
            if not flagged and code != 0:
                failures.append(f"{path}: {code_line!r}: expected a pass, got {code}: {out!r}")
    # Every clearing call of a tree is reported, not only the first.
    with tempfile.TemporaryDirectory() as tree:
        plant(tree, "Scripts/A.cpp", "a.UnsubscribeAll();\nb->UnsubscribeAll();\n")
        plant(tree, "Scripts/B.cpp", "c.UnsubscribeAll();\n")
        code, out = run(tree)
        if code != 1 or out.count("clears") != 3:
            failures.append(f"three clearing calls in two files, expected all reported: {code} {out!r}")
    code, _ = run(os.path.join(tempfile.gettempdir(), "no-such-source-tree-for-the-callbacks-check"))
    if code != 2:
        failures.append(f"a missing source folder must be a usage error (2), got {code}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
