// The language texts of the total-analysis window. Most are one text of several captions separated by
// "|", of which each control takes its entry.
#pragma once

#include <vector>

class QObject;

namespace kr7 {

class Texts;

namespace total_window_texts {

inline constexpr int ButtonsText = 5189;
inline constexpr int QuestionsText = 5190;
inline constexpr int MenusText = 5191;
inline constexpr int TemplateText = 5192;
inline constexpr int CaptionsText = 5193;
inline constexpr int LivesText = 5194;
inline constexpr int TemplateErrorText = 5195;
// "Filen finns redan. Vill du ersätta den?"
inline constexpr int FileExistsText = 2359;
inline constexpr int StandardFavouritesText = 5196;
inline constexpr int PricesText = 5197;
inline constexpr int OptionsText = 5199;
inline constexpr int RentCaptionsText = 5200;
inline constexpr int ApplyText = 5201;
inline constexpr int SortAfterText = 1576;
// Whole texts of the menu bar and the favourites panel.
inline constexpr int FileMenuText = 30;
inline constexpr int EditMenuText = 6037;
inline constexpr int CopyDiagramTexts = 6435;  // 6435..6437
inline constexpr int ImportTextText = 2540;
inline constexpr int PrintReportText = 2541;
inline constexpr int AdministerText = 2542;
inline constexpr int FavouritesText = 2543;
inline constexpr int FavNameText = 2544;
inline constexpr int FavMeasureText = 2545;
inline constexpr int FavOptionTexts = 2546;  // 2546, 2547
inline constexpr int AddFavText = 2548;
inline constexpr int DeleteFavText = 2549;
inline constexpr int ResetFavText = 2550;
inline constexpr int CloseFavText = 2551;
inline constexpr int NewFavouriteText = 2552;
inline constexpr int DeleteFavQuestionText = 2553;
inline constexpr int DeleteFavTitleText = 2554;
inline constexpr int ResetFavQuestionText = 2555;
inline constexpr int ResetFavTitleText = 2556;
// The analysis is full: no measure can be added or copied.
inline constexpr int MeasuresFullText = 3710;

// The window holds at most this many favourites.
inline constexpr int MaxFavourites = 51;

// Puts entry `entry` of text `text` into the control's caption (button, label, group box, action or
// menu). A text without "|" is its own entry 0.
void putCaption(QObject* control, const Texts& texts, int text, int entry);

// The captions of a window that are entries of language texts: put up when the control is made and
// again, in the language loaded then, at every putAll (the window's opening, a change of language).
class KeptCaptions {
public:
    template <typename Control>
    Control* keep(Control* control, const Texts& texts, int text, int entry)
    {
        putCaption(control, texts, text, entry);
        kept_.push_back({control, text, entry});
        return control;
    }
    void putAll(const Texts& texts) const
    {
        for (const Kept& k : kept_)
            putCaption(k.control, texts, k.text, k.entry);
    }

private:
    struct Kept {
        QObject* control;
        int text;
        int entry;
    };
    std::vector<Kept> kept_;
};

}  // namespace total_window_texts
}  // namespace kr7
