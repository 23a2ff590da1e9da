/*
 * Puts one Guide on a view: its texts go to the labels, its link to the button and its picture
 * link to NewsPicture. Initialize can be called again on the same view for another note.
 */
#include "screens/news/NewsView.h"

#include "app/ZorvikController.h"
#include "content/ContentLinks.h"
#include "content/DataController.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/news/NewsPicture.h"

namespace zorvik {

void NewsView::Initialize(const Guide& guide) {
    if (dateLabel) {
        dateLabel->setText(guide.Title.str());
    }
    if (headline) {
        headline->setText(guide.SubTitle.str());
    }
    if (textArea) {
        textArea->setText(guide.TextArea1.str());
    }
    const DataController* data = DataController::Instance();
    if (textArea2 && data != nullptr && !data->data.version.VersionNumber.view().empty()) {
        textArea2->setText("STATS VERSION " + data->data.version.VersionNumber.str());
    }
    if (zv::Button* button = linkButton.get()) {
        // The listener holds its own note's link, so without this a second Initialize would leave
        // one tap opening both notes' links.
        button->onClick.removeAllListeners();
        zv::ui::onTap(*button, *this, &NewsView::OpenLink, guide.ImageGoesTo.str());
    }
    if (NewsPicture* picture = videoImage.get()) {
        // Runs for an empty link too, because Show then clears the earlier picture.
        picture->Show(guide.ImageLink, {data != nullptr ? data->baseUrl : std::string(),
                                        zv::Ref<zv::Component>(ZorvikController::Instance())});
    }
}

void NewsView::OpenLink(const std::string& link) {
    if (!link.empty()) {
        ContentLinks::OpenTapThroughLink(link);
    }
}

} // namespace zorvik
