/*
 * Implements the chat interface on top of the REST area base, whose constructors it inherits, so
 * the class adds no field of its own.
 */
#pragma once

#include "Scripts/WebApi/Chats/IChatsApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestArea.hpp"

#include <memory>

namespace Mafia::WebApi::Chats {

class ChatsApi final : public IChatsApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    engine::Job SendMessage(std::string message, Callback<> callback) override;
    engine::Job GetAll(Callback<std::vector<Models::GetAllChatsApiOutput>> callback) override;
};

}  // namespace Mafia::WebApi::Chats
