#!/usr/bin/env python3
"""The layer check against small planted source trees: each case writes one file that includes
one header and expects the check to pass or to name the offending include."""
import os
import sys
import tempfile

from planted_tree import plant
from planted_tree import run as run_check

SCRIPT = sys.argv[1]

# (the including file, the header it includes, whether the check must fail)
CASES = [
    ("Scripts/Presentation/Main/Home/HomePage.cpp", "Scripts/Services/Account/IAccountService.hpp", False),
    ("Scripts/Services/Shops/ShopService.cpp", "Scripts/WebApi/Shops/IShopApi.hpp", False),
    ("Scripts/WebApi/Shops/ShopApi.cpp", "Scripts/Core/Time/DateTime.hpp", False),
    ("Scripts/Core/Time/DateTime.cpp", "engine/Log.hpp", False),
    ("Scripts/Services/Shops/ShopService.cpp", "Scripts/Services/Account/IAccountService.hpp", False),
    ("Scripts/Services/Dialogs/MessageBoxService.cpp", "Scripts/Presentation/Main/Dialogs/MessageBox.hpp", False),
    ("Scripts/WebApi/Games/IGameApi.hpp", "Scripts/Services/HubService/Models/GameSnapshot.hpp", False),
    ("Scripts/Services/Avatar/AvatarService.cpp", "Scripts/Presentation/Main/User/AvatarItemView.hpp", False),
    ("Scripts/Services/Avatar/AvatarService.cpp", "missing/Unknown.hpp", False),
    ("engine/ui/Button.cpp", "Scripts/Services/Account/IAccountService.hpp", True),
    ("engine/ui/Text.cpp", "Plugins/PersianSupport/Shaper.hpp", True),
    ("Plugins/PersianSupport/Shaper.cpp", "Scripts/Core/Time/DateTime.hpp", True),
    ("Scripts/Core/Extensions/Strings.cpp", "Scripts/WebApi/Shops/IShopApi.hpp", True),
    ("Scripts/WebApi/Shops/ShopApi.cpp", "Scripts/Services/Shops/IShopService.hpp", True),
    ("Scripts/Services/HubService/Hub.cpp", "Scripts/Presentation/Installers/ServicesInstaller.hpp", True),
    ("Scripts/Services/Shops/ShopService.cpp", "Scripts/Services/Dialogs/IMessageBoxService.hpp", True),
    ("Scripts/Services/HubService/Models/GameSnapshot.hpp", "Scripts/Services/Account/IAccountService.hpp", True),
]


def run(tree):
    return run_check(SCRIPT, tree)


def main():
    failures = []
    for including, included, upward in CASES:
        with tempfile.TemporaryDirectory() as tree:
            plant(tree, including, f'#pragma once\n#include <vector>\n\n  #  include "{included}"\n')
            code, out = run(tree)
            if upward and (code != 1 or f"{including}:4: includes {included}" not in out):
                failures.append(f"{including} -> {included}: expected a failure naming line 4, got {code}: {out!r}")
            if not upward and code != 0:
                failures.append(f"{including} -> {included}: expected a pass, got {code}: {out!r}")
    # Includes in comments and strings of other forms are not includes; tests and tools are not checked.
    with tempfile.TemporaryDirectory() as tree:
        plant(tree, "Scripts/Core/Note.hpp", '// #include is written as: #include "x"\n#include <Scripts/Services/A.hpp>\n')
        code, out = run(tree)
        if code != 0:
            failures.append(f"a commented include and an angle include failed the check: {out!r}")
    # Every upward include of a tree is reported, not only the first.
    with tempfile.TemporaryDirectory() as tree:
        plant(tree, "engine/A.cpp", '#include "Scripts/Services/X.hpp"\n#include "Scripts/Presentation/Y.hpp"\n')
        code, out = run(tree)
        if code != 1 or out.count("includes") != 2:
            failures.append(f"two upward includes, expected both reported: {code} {out!r}")
    code, _ = run(os.path.join(tempfile.gettempdir(), "no-such-source-tree-for-the-layer-check"))
    if code != 2:
        failures.append(f"a missing source folder must be a usage error (2), got {code}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
