/*
 * Keeps the whole lobby list in memory, shows a filtered copy of it in the scroll view and applies
 * live changes to both. Opening the page fetches the list and starts the hub messages; closing it
 * ends them. Three fields move together: _allData holds the records, _positionsById maps an id to
 * its places there, and _vipEnd marks where the next VIP lobby goes, so code that inserts or
 * reorders records must bring the other two along. Filter clicks and typing work on the stored
 * list without a new request. Joins go through the controller and come back to GoToLobbyPage.
 */
#include "Scripts/Presentation/Main/LobbyPage/LobbiesPagePanel.hpp"

#include "Scripts/Presentation/Main/LobbyPage/LobbyListRules.hpp"
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbiesScrollController.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypesSelector.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "engine/Container.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"

#include <algorithm>
#include <exception>

namespace Mafia::Presentation::Main::LobbyPage {

void LobbiesPagePanel::Inject(std::shared_ptr<LobbiesController> controller) { _controller = std::move(controller); }

void LobbiesPagePanel::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    // May resolve to nothing, so the pointer is tested before use.
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
    container.Call(*this, &LobbiesPagePanel::Inject);
}

void LobbiesPagePanel::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_refreshButton", _refreshButton);
    binder.BindOptional("_addLobbyButton", _addLobbyButton);
    binder.BindOptional("_setupsButton", _setupsButton);
    binder.Bind("_searchInputField", _searchInputField);
    binder.Bind("_setupTypesSelector", _setupTypesSelector);
    binder.Bind("_scroll", _scroll);
}

void LobbiesPagePanel::Awake() {
    // Wired once: the panel lives as long as the application, so nothing is ever doubled.
    _subscriptions.push_back(_refreshButton->onClick.SubscribeScoped([this] { Refresh(); }));
    // Bound as optional, so the pointer stays null when the layout has no such button.
    if (_addLobbyButton)
        _subscriptions.push_back(_addLobbyButton->onClick.SubscribeScoped([this] {
            if (_controller)
                _controller->ShowCreateLobbyDialogBox([ref = engine::MakeRef(*this)](const LobbyDetails& details) {
                    if (auto* panel = ref.Get()) panel->GoToLobbyPage(details);
                });
        }));
    if (_setupsButton)
        _subscriptions.push_back(_setupsButton->onClick.SubscribeScoped([this] {
            if (navigationService) navigationService->Open(Services::Enums::PageType::SetupsPage);
        }));
    _setupTypesSelector->onClickSetupType = [this](Domain::Enums::SetupType mode) { OnClickSetupType(mode); };
    _setupTypesSelector->onClickAllButton = [this] { OnClickAllButton(); };
    _subscriptions.push_back(_searchInputField->onValueChanged.SubscribeScoped([this](std::string text) { OnValueChange(text); }));
    _scroll->joinOnClick = [this](const Lobby& lobby) { JoinToLobby(lobby); };
    _scroll->joinAsGhostOnClick = [this](const Lobby& lobby) { JoinToLobbyAsGhost(lobby); };
    _scroll->infoOnClick = [this](const Lobby& lobby) {
        if (_controller) _controller->ShowInfoSetup(lobby);
    };
    _scroll->lobbyLevelOnClick = [this](const Lobby& lobby) {
        if (_controller) _controller->GetLobbyLevels(lobby.id);
    };
}

void LobbiesPagePanel::OnEnable() {
    PagePanel::OnEnable();
    // Both flags are cleared before the job starts, so its first pass already sees them clear.
    _joined = false;
    _stoptedClient = false;
    _stopClientJob = StartJob(StopClientEverySecond());
}

void LobbiesPagePanel::OnDisable() {
    _joined = false;
    _stoptedClient = true;
    PagePanel::OnDisable();  // the repeated stop ends with the panel's jobs
}

engine::Job LobbiesPagePanel::StopClientEverySecond() {
    // The loop has no exit of its own: it runs until the job is stopped. The check comes before
    // the wait, so the first stop does not lose a second.
    for (;;) {
        MyUpdate();
        co_await engine::WaitForSeconds(kStopClientInterval);
    }
}

void LobbiesPagePanel::MyUpdate() {
    if (gameObject().activeInHierarchy() && !_stoptedClient && !_joined && _controller) _controller->StopClient();
}

void LobbiesPagePanel::OnOpen() {
    if (!_controller) return;
    GetLobbies();
    _refresh = _controller->refresh.SubscribeScoped([this] { GetLobbies(); });
    _controller->SetHubActions([this](const Lobby& lobby) { LobbyAddOrUpdated(lobby); },
                               [this](const std::string& id, const std::string& message) { LobbyDeleted(id, message); });
    _controller->WatchingLobbies(true);
    _controller->StopClient();
}

void LobbiesPagePanel::OnClose() {
    // Comes before the controller test, so the subscription ends even when there is no controller.
    _refresh.Reset();
    if (!_controller) return;
    _controller->RemoveHubActions();
    _controller->WatchingLobbies(false);
}

void LobbiesPagePanel::GetLobbies() {
    if (!_controller) return;
    // The answer can arrive after the panel is gone, so both callbacks hold a Ref and test it
    // instead of capturing this.
    _controller->GetLobbies(
        [ref = engine::MakeRef(*this)](const std::vector<Lobby>& lobbies) {
            auto* panel = ref.Get();
            if (!panel) return;
            panel->_allData = lobbies;
            // The index and the VIP boundary are computed from _allData, so they follow its
            // replacement and come before any push can use them.
            panel->IndexLobbies();
            panel->_vipEnd = panel->VipEnd();
            panel->_scroll->ReloadData(panel->Filtered());
        },
        [ref = engine::MakeRef(*this)](const LobbyDetails& details) {
            if (auto* panel = ref.Get()) panel->GoToLobbyPage(details);
        });
}

std::string LobbiesPagePanel::SearchText() const { return _searchInputField ? _searchInputField->text() : std::string(); }

std::vector<LobbiesPagePanel::Lobby> LobbiesPagePanel::Filtered() const {
    return _allData ? FilterLobbies(*_allData, _lastSelectedSetupType, SearchText()) : std::vector<Lobby>{};
}

// Tests one lobby with the same mode and text that Filtered uses, so a push can be judged without
// filtering the whole list.
bool LobbiesPagePanel::Shows(const Lobby& lobby) const { return PassesFilter(lobby, _lastSelectedSetupType, SearchText()); }

void LobbiesPagePanel::IndexLobbies() {
    _positionsById.clear();
    if (!_allData) return;
    _positionsById.reserve(_allData->size());
    // Ids may repeat, hence a multimap: ids a, b, a give a the positions 0 and 2, and b the
    // position 1.
    for (std::size_t i = 0; i < _allData->size(); ++i) _positionsById.emplace((*_allData)[i].id, i);
}

std::size_t LobbiesPagePanel::VipEnd() const {
    if (!_allData) return 0;
    // A blank VIP lobby serves only as a probe for InsertPosition and is never stored.
    Lobby vip;
    vip.isVip = true;
    return InsertPosition(*_allData, vip);
}

std::vector<std::size_t> LobbiesPagePanel::PositionsOf(const std::string& id) const {
    std::vector<std::size_t> positions;
    auto [from, to] = _positionsById.equal_range(id);
    for (auto it = from; it != to; ++it) positions.push_back(it->second);
    // equal_range promises no order by position, so the sort is what makes front() the first
    // record in the list.
    std::sort(positions.begin(), positions.end());
    return positions;
}

void LobbiesPagePanel::JoinToLobby(const Lobby& lobby) {
    // Holds back the repeated voice stop from here on; OnEnable and OnDisable clear it again.
    _joined = true;
    if (!_controller) return;
    auto onDone = [ref = engine::MakeRef(*this)](const LobbyDetails& details) {
        if (auto* panel = ref.Get()) panel->GoToLobbyPage(details);
    };
    if (lobby.hasPassword)
        _controller->ShowPasswordLobbyMessageBox(lobby, onDone);
    else
        _controller->Join(lobby.id, std::nullopt, onDone);
}

void LobbiesPagePanel::JoinToLobbyAsGhost(const Lobby& lobby) {
    _joined = true;
    if (!_controller) return;
    _controller->JoinAsGhost(lobby.id, [ref = engine::MakeRef(*this)](const LobbyDetails& details) {
        if (auto* panel = ref.Get()) panel->GoToLobbyPage(details);
    });
}

void LobbiesPagePanel::OnClickSetupType(Domain::Enums::SetupType mode) {
    _lastSelectedSetupType = mode;
    _scroll->ReloadData(Filtered());
}

void LobbiesPagePanel::OnClickAllButton() {
    // An empty mode means no filter by mode; the search text still applies.
    _lastSelectedSetupType.reset();
    _scroll->ReloadData(Filtered());
}

void LobbiesPagePanel::OnValueChange(const std::string&) { _scroll->ReloadData(Filtered()); }

void LobbiesPagePanel::GoToLobbyPage(const LobbyDetails& details) { lobbyJoined.Invoke(details); }

void LobbiesPagePanel::LobbyAddOrUpdated(const Lobby& lobby) {
    if (!_allData) return;
    // A push costs what it changes, whatever the length of the list: a known lobby touches its
    // record, its entry and its cell; a new ordinary lobby is added at the end of the list and
    // of the shown entries. Only what reorders the list (a VIP lobby, a lobby that enters or
    // leaves the filter) takes the list again.
    try {
        auto& all = *_allData;
        if (const auto positions = PositionsOf(lobby.id); !positions.empty()) {
            // A known lobby: its record and, when the list shows it before and after, its
            // entry and cell only; one that enters or leaves the filter reloads the list.
            Lobby& known = all[positions.front()];
            // Both old values are read before ApplyUpdate, which changes the record in place
            // through the same reference.
            const bool shownBefore = Shows(known);
            const bool vipBefore = known.isVip;
            ApplyUpdate(known, lobby);
            // The record keeps its place even when its VIP state changes, so the index stays valid
            // and only the boundary is worked out again.
            if (known.isVip != vipBefore) _vipEnd = VipEnd();
            const bool shownAfter = Shows(known);
            // When UpdateLobby returns false, control falls through to the full reload below.
            if (shownBefore && shownAfter && _scroll->UpdateLobby(known)) return;
            if (shownBefore || shownAfter) _scroll->ReloadData(Filtered());
            return;
        }
        // A VIP lobby goes to the end of the VIP block, any other to the end of the list. With two
        // VIP and two ordinary lobbies, _vipEnd is 2 and a new VIP lobby lands at 2.
        const std::size_t at = lobby.isVip ? std::min(_vipEnd, all.size()) : all.size();
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(at), lobby);
        // An insert in the middle pushes later records up by one: for an insert at 2 of four,
        // positions 2 and 3 become 3 and 4. An append moves nothing and skips the loop.
        if (at + 1 < all.size())
            for (auto& entry : _positionsById)
                if (entry.second >= at) ++entry.second;
        // Added after the shift, which would otherwise move the new entry as well.
        _positionsById.emplace(lobby.id, at);
        if (lobby.isVip) _vipEnd = at + 1;
        // A lobby outside the filter is still stored and indexed, so a later filter change can
        // show it.
        if (!Shows(all[at])) return;
        if (lobby.isVip)
            _scroll->ReloadForVip(Filtered());
        else
            _scroll->AppendLobby(all[at]);
    } catch (const std::exception& error) {
        // The exception stops here, so it does not reach whoever delivered the push.
        if (_debugger) _debugger->LogError(std::string("LobbyAddedOrUpdated: ") + error.what());
    }
}

void LobbiesPagePanel::LobbyDeleted(const std::string& id, const std::string&) {
    if (!_allData) return;
    for (std::size_t position : PositionsOf(id)) {
        Lobby& lobby = (*_allData)[position];
        // The record is marked, not erased, so no position in the index has to change.
        lobby.isDeleted = true;
        if (Shows(lobby) && !_scroll->UpdateLobby(lobby)) _scroll->Refresh(Filtered());
    }
}

void LobbiesPagePanel::RemoveHubActions() {
    if (_controller) _controller->RemoveHubActions();
}

}  // namespace Mafia::Presentation::Main::LobbyPage
