/*
 * Fills one story of a list from a Guide and shows one of two layouts, with or without a picture.
 * Initialize sets texts, layout and picture but no label colours, so a story given the alternate
 * background keeps its look when filled again.
 */
#include "screens/news/OtherNewsStory.h"

#include "content/Guide.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/news/NewsPicture.h"
#include "style/Style.h"

namespace zorvik {

namespace {

void setText(const zv::Ref<zv::Label>& label, std::string text) {
    if (label) {
        label->setText(std::move(text));
    }
}

void setShown(const zv::ObjectRef& object, bool shown) {
    if (zv::GameObject* o = object.get()) {
        o->setActive(shown);
    }
}

} // namespace

void OtherNewsStory::Initialize(const Guide& appUpdate, const PictureSource& pictures) {
    setText(otherNewsDate1, appUpdate.SubTitle.str());
    setText(otherNewsDate2, appUpdate.SubTitle.str());
    setText(otherNewsTitle1, appUpdate.Title.str());
    setText(otherNewsTitle2, appUpdate.Title.str());
    // The two layouts are switched as opposites, so one shows at a time; dates and titles are
    // filled for both.
    const bool withPicture = !appUpdate.ImageLink.view().empty();
    setShown(otherNewsWithVideo, withPicture);
    setShown(otherNewsWithoutVideo, !withPicture);
    const std::string text = removeSmallTextTags(appUpdate.TextArea1);
    setText(withPicture ? otherNewsWithVideoTextArea1 : otherNewsTextArea1, text);
    if (NewsPicture* picture = videoImage.get()) {
        // Called even without a picture link: that clears an earlier story's picture and makes its
        // pending download outdated.
        picture->Show(appUpdate.ImageLink, pictures);
    }
}

void OtherNewsStory::SetAlternateBackground() {
    if (otherNewsBackground) {
        otherNewsBackground->color = style::palette::accent;
    }
    // Light text does not read on the light ground.
    const zv::Color dark = alternateTextColor;
    // Pointers are listed so that the loop colours the members' own labels without copying the
    // Refs.
    for (const zv::Ref<zv::Label>* label :
         {&otherNewsTitle1, &otherNewsTitle2, &otherNewsDate1, &otherNewsDate2,
          &otherNewsWithVideoTextArea1, &otherNewsTextArea1}) {
        if (*label) {
            (*label)->color = dark;
        }
    }
}

} // namespace zorvik
