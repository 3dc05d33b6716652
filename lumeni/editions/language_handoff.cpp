#include "lumeni/editions/language_handoff.h"

#include "bridge/console.h"
#include "lumeni/decimal_text.h"
#include "lumeni/editions/languages.h"

namespace lumeni {

void launchLanguageDetection(const Window& window) {
    if (!window.languageDetectionInitialized() || window.languageThreadRunning()) return;
    if (!window.bufferCard()) return;
    window.startTimeLanguage.set(now());
    window.languageBusySign().show();
    window.languageWorker().set_image(window.previewImage.object());
    window.languageThread().start();
    window.currentCardLanguageComboBox().setEnabled(false);
    window.languageThreadRunning.set(true);
}

void setLanguage(const Window& window, const py::iterable& detected) {
    std::vector<std::string> answers;
    for (const py::handle answer : detected) answers.emplace_back(py::str(answer));

    const qt::ComboBox box = window.currentCardLanguageComboBox();
    box.setCurrentIndex(languageBoxIndex(answers));
    window.languageBusySign().hide();
    box.setEnabled(true);
    if (const auto card = window.bufferCard()) card->language.set(box.currentText());
    bridge::print("Total Time:", decimalText(now() - window.startTimeLanguage(), 2));
    window.languageThreadRunning.set(false);
}

}  // namespace lumeni
