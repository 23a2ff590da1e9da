/*
 * Builds the news page as a tree of UI nodes and hands the page's view a pointer to each widget it
 * has to fill. buildNewsPage adds the NewsPageView first and then stores labels, pictures and
 * buttons in it as they are made. The main story and the list entry each exist in two forms, one
 * with a picture and one without, and the view keeps the object of both forms so that one can be
 * shown. The list starts empty: the view gets its container and the entry template from story().
 */
#include "scenes/news/NewsLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/news/NewsPageView.h"
#include "screens/news/NewsPicture.h"
#include "screens/news/OtherNewsStory.h"
#include "style/Style.h"

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// A picture display: the placeholder ground until its picture has downloaded.
NewsPicture& picture(ui::Node parent, const std::string& name, const ui::Box& box) {
    ui::Node node = parent.panel(name, box);
    auto& image = node.add<zv::RawImage>();
    image.color = palette::surfaceRaised;
    // Each picture built here lies inside a button, so it takes no pointer hits itself and leaves
    // the tap to that button.
    image.raycastTarget = false;
    auto& display = node.add<NewsPicture>();
    display.videoImage = &image;
    return display;
}

zv::Template story() {
    return ui::templateOf<OtherNewsStory>("Story", [](ui::Node root, OtherNewsStory& view) {
        // Root, button and both forms all fit their preferred height, so the entry grows with its
        // text. A fixed height at one level would break that chain.
        root.asColumn({.fitHeight = ui::Fit::Preferred});
        ui::Node button = root.button("Button", {.color = palette::surface});
        button.asColumn(
            {.padding = {space::l, space::l, space::l, space::l}, .fitHeight = ui::Fit::Preferred});
        view.otherNewsButton = &button.get<zv::Button>();
        view.otherNewsBackground = button.object().getComponent<zv::Image>();
        view.alternateTextColor = palette::textOnAccent;

        ui::Node with =
            button.row("WithPicture",
                       {.spacing = space::l, .stretch = false, .fitHeight = ui::Fit::Preferred});
        // The minimum width equals the width, so long texts beside the picture cannot squeeze it;
        // the text column takes what is left through flexWidth.
        view.videoImage = &picture(with, "Picture",
                                   {.width = size::storyPicture.x,
                                    .height = size::storyPicture.y,
                                    .minWidth = size::storyPicture.x});
        ui::Node withTexts = with.column(
            "Texts", {.spacing = space::xs, .fitHeight = ui::Fit::Preferred, .flexWidth = 1});
        view.otherNewsDate1 = &withTexts.text("Date", "", type::caption, {.wrap = false});
        view.otherNewsTitle1 = &withTexts.text("Title", "", type::heading, {.wrap = false});
        view.otherNewsWithVideoTextArea1 =
            &withTexts.text("Text", "", type::body, {.align = TextAnchor::UpperLeft});
        view.otherNewsWithVideo = &with.object();

        // The second form needs labels of its own. The numbers 1 and 2 pair up dates and titles
        // with the forms, but the body texts do not follow them: otherNewsWithVideoTextArea1
        // belongs to the picture form and otherNewsTextArea1 to this one.
        ui::Node without = button.column("WithoutPicture",
                                         {.spacing = space::xs, .fitHeight = ui::Fit::Preferred});
        view.otherNewsDate2 = &without.text("Date", "", type::caption, {.wrap = false});
        view.otherNewsTitle2 = &without.text("Title", "", type::heading, {.wrap = false});
        view.otherNewsTextArea1 =
            &without.text("Text", "", type::body, {.align = TextAnchor::UpperLeft});
        view.otherNewsWithoutVideo = &without.object();
    });
}

} // namespace

zv::GameObject& buildNewsPage(ui::Node canvas, zv::Navigator& navigator) {
    ui::Node screen = canvas.column("NewsPage", {.color = palette::background});
    auto& page = screen.add<NewsPageView>();
    buildTopBar(screen, "NEWS", navigator);
    ui::Node body = screen.scroll(
        "Page", {.flexHeight = 1},
        {.padding = {space::side, space::side, space::l, space::xl}, .spacing = space::l});
    // scroll() returns the content column, while the ScrollRect sits on its parent. Putting
    // another node between the two would make this lookup miss it.
    page.pageScroll = body.parent().object().getComponent<zv::ScrollRect>();

    ui::Node main =
        body.column("MainStory", {.spacing = space::m, .fitHeight = ui::Fit::Preferred});
    // With its picture: the picture opens the story's link; both texts below it.
    ui::Node with =
        main.column("WithPicture", {.spacing = space::s, .fitHeight = ui::Fit::Preferred});
    page.mainNewsDate1 = &with.text("Date", "", type::captionAccent, {.wrap = false});
    page.mainNewsTitle1 = &with.text("Title", "", type::title, {.wrap = false});
    // The height is fixed because the picture arrives later; the texts below keep their place when
    // it does.
    ui::Node pictureButton = with.button("PictureButton", {.height = size::newsPicture});
    page.videoButton = &pictureButton.get<zv::Button>();
    page.videoImage = &picture(pictureButton, "Picture", {});
    page.mainNewsWithVideoTextArea1 =
        &with.text("Text1", "", type::body, {.align = TextAnchor::UpperLeft});
    page.mainNewsWithVideoTextArea2 =
        &with.text("Text2", "", type::bodyDim, {.align = TextAnchor::UpperLeft});
    page.mainNewsWithVideo = &with.object();
    // Without a picture: the first text only.
    ui::Node without =
        main.column("WithoutPicture", {.spacing = space::s, .fitHeight = ui::Fit::Preferred});
    page.mainNewsDate2 = &without.text("Date", "", type::captionAccent, {.wrap = false});
    page.mainNewsTitle2 = &without.text("Title", "", type::title, {.wrap = false});
    // The only label of the story with a text from the start: it is what the page reads until the
    // view writes a story.
    page.mainNewsTextArea1 =
        &without.text("Text", "No update notes yet.", type::body, {.align = TextAnchor::UpperLeft});
    page.mainNewsWithoutVideo = &without.object();
    // Both forms sit in the same column and would appear one above the other, so the page starts
    // with the plain one alone.
    with.show(false);

    body.text("AllUpdates", "ALL UPDATES", type::caption,
              {.align = TextAnchor::LowerLeft, .height = size::captionLine});
    ui::Node list = body.column("Stories", {.spacing = space::m, .fitHeight = ui::Fit::Preferred});
    page.otherNewsContainer = &list.object();
    page.otherNewsStoryTemplate = story();
    screen.show(false);
    return screen;
}

} // namespace zorvik
