/*
 * Supplies the header's title and message for a state by passing the model to the shared
 * header-text templates: the title needs just the mode's traits, the message also the row table
 * joined here.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorHeaderTexts.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Header {

namespace {
namespace Texts = Game::Table::HeaderTexts;
using Model = InterrogatorHeaderTexts::Model;

// The mode's table: the shared phases and the interrogation.
const std::vector<Game::Table::HeaderRow<Model>>& Rows() {
    // Joined on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto rows = Texts::Join<Model>({Texts::CommonRows<Model>(), Texts::InterrogationRows<Model>()});
    return rows;
}
}  // namespace

std::optional<InterrogatorTitle> InterrogatorHeaderTexts::Title(const Model& model) {
    return Texts::Title<InterrogatorTableTraits>(model);
}

InterrogatorMessage InterrogatorHeaderTexts::Message(const Model& model) {
    return Texts::Message<InterrogatorTableTraits>(model, Rows());
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Header
