/*
 * Builds the news page from the app-update notes, newest first. Initialize reads the picture
 * source, puts the first note in the main story and lists all of them below. Tapping a listed
 * story runs SetMainStory again with that story's own copy of the note, which changes the top of
 * the page and leaves the list alone.
 */
#include "screens/news/NewsPageView.h"

#include "app/ZorvikController.h"
#include "content/ContentLinks.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "content/Guide.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "screens/news/NewsPicture.h"
#include "screens/news/OtherNewsStory.h"

#include <cassert>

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

void NewsPageView::Initialize() {
    const DataController* data = DataController::Instance();
    // Set before any story is filled, because SetMainStory and AddOtherNewsStory both pass it on
    // to the pictures.
    m_pictures = {data != nullptr ? data->baseUrl : std::string(),
                  zv::Ref<zv::Component>(ZorvikController::Instance())};
    const std::vector<const Guide*> stories =
        DataAccess::GetGuidesByMenuIdDescending(kAppUpdatesMenu);
    // With no notes the main story keeps what it showed, while the call below still empties the
    // list.
    if (!stories.empty()) {
        SetMainStory(*stories.front());
    }
    InitializeOtherNews(stories);
}

void NewsPageView::SetMainStory(const Guide& latestAppUpdate) {
    const Guide& story = latestAppUpdate;
    setText(mainNewsDate1, story.SubTitle.str());
    setText(mainNewsDate2, story.SubTitle.str());
    setText(mainNewsTitle1, story.Title.str());
    setText(mainNewsTitle2, story.Title.str());
    // The image link alone picks the layout: one of the two blocks is shown, the other hidden. The
    // second text area exists only in the picture layout, so a story without a picture shows just
    // its first text.
    const bool withPicture = !story.ImageLink.view().empty();
    setShown(mainNewsWithVideo, withPicture);
    setShown(mainNewsWithoutVideo, !withPicture);
    if (withPicture) {
        setText(mainNewsWithVideoTextArea1, removeSmallTextTags(story.TextArea1));
        setText(mainNewsWithVideoTextArea2, removeSmallTextTags(story.TextArea2));
    } else {
        setText(mainNewsTextArea1, removeSmallTextTags(story.TextArea1));
    }
    if (zv::Button* button = videoButton.get()) {
        // This runs for each story shown, so the former story's link must go first, or one tap
        // would open both.
        button->onClick.removeAllListeners();
        zv::ui::onTap(*button, *this, &NewsPageView::OpenLink, story.ImageGoesTo.str());
    }
    // The picture asked for last is the one that stays, however the downloads finish.
    if (NewsPicture* picture = videoImage.get()) {
        // Called even with an empty link, so the picture is told of the change and not left on the
        // former story's image.
        picture->Show(story.ImageLink, m_pictures);
    }
    if (zv::ScrollRect* scroll = pageScroll.get()) {
        // Stops a scroll still in motion, which could otherwise carry the page away from the top
        // position set next.
        scroll->stopMovement();
        scroll->setVerticalNormalizedPosition(1.0f);
    }
}

void NewsPageView::destroyAll() {
    if (zv::GameObject* container = otherNewsContainer.get()) {
        for (zv::GameObject* child : container->children()) {
            zv::destroy(child);
        }
    }
}

void NewsPageView::InitializeOtherNews(const std::vector<const Guide*>& appUpdates) {
    // The list is rebuilt from nothing; without this a second Initialize would add the same
    // stories again.
    destroyAll();
    for (std::size_t i = 0; i < appUpdates.size(); ++i) {
        OtherNewsStory* story = AddOtherNewsStory(*appUpdates[i]);
        // Indexes 1, 3, 5 and so on get the other background, so neighbouring stories differ. The
        // index comes from the notes, so a story that could not be made does not shift the
        // pattern.
        if (story != nullptr && i % 2 == 1) {
            story->SetAlternateBackground();
        }
    }
}

OtherNewsStory* NewsPageView::AddOtherNewsStory(const Guide& guide) {
    zv::GameObject* container = otherNewsContainer.get();
    if (container == nullptr) {
        return nullptr;
    }
    assert(otherNewsStoryTemplate && "the news page needs its story template");
    zv::GameObject& object = otherNewsStoryTemplate.instantiate(*container);
    object.setAsLastSibling();
    // Numbered from 1, so that scripts can name each story.
    object.setName("Story " + std::to_string(container->childCount()));
    auto* story = object.getComponent<OtherNewsStory>();
    if (story == nullptr) {
        return nullptr;
    }
    story->Initialize(guide, m_pictures);
    if (zv::Button* button = story->otherNewsButton.get()) {
        button->onClick.removeAllListeners();
        // A copy: the story must outlive a content refresh while the page is shown.
        zv::ui::onTap(*button, *this, &NewsPageView::SetMainStory, guide);
    }
    return story;
}

void NewsPageView::OpenLink(const std::string& link) {
    // A story without a link still has its button wired, and the tap then does nothing.
    if (!link.empty()) {
        ContentLinks::OpenTapThroughLink(link);
    }
}

} // namespace zorvik
