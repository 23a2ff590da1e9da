/*
 * Builds the settings screen as one scrolling column of three parts: the saved data box, the demo
 * content box and the plain facts about the app. Buttons are bound straight to methods of the
 * SettingsView that sits on the same screen. Labels whose text is known only at run time are
 * created empty and handed to that view as pointers. The view therefore has to be added before the
 * parts are built.
 */
#include "scenes/settings/SettingsLayout.h"

#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "scenes/frame/CaptionedButton.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/settings/SettingsView.h"
#include "style/Style.h"

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// A caption over its value.
zv::Label& fact(ui::Node parent, const std::string& name, const std::string& caption) {
    ui::Node item = parent.column(name, {.spacing = space::xs, .fitHeight = ui::Fit::Preferred});
    item.text("Caption", caption, type::caption, {.wrap = false});
    // Returns the value label and not the item, since the caption never changes and the caller
    // needs only the part to be filled.
    return item.text("Value", "", type::body, {.align = TextAnchor::UpperLeft});
}

} // namespace

zv::GameObject& buildSettings(ui::Node canvas, zv::Navigator& navigator) {
    ui::Node screen = canvas.column("Settings", {.color = palette::background});
    auto& view = screen.add<SettingsView>();
    buildTopBar(screen, "SETTINGS", navigator);
    // The scroll area takes the height left under the top bar, and the returned node is its
    // content, to which the three parts are added in screen order.
    ui::Node body = screen.scroll(
        "Page", {.flexHeight = 1},
        {.padding = {space::side, space::side, space::l, space::xl}, .spacing = space::xl});

    ui::Node transfer =
        body.column("SavedData", {.color = palette::surface,
                                  .padding = {space::l, space::l, space::l, space::l},
                                  .spacing = space::m,
                                  .fitHeight = ui::Fit::Preferred});
    transfer.text("Caption", "SAVED DATA", type::captionAccent, {.wrap = false});
    // This text tells the user the rules of the import, so it has to change together with
    // SettingsView::Import.
    transfer.text("Explanation",
                  "Move your loadouts, stat charts and camo progress to another device. EXPORT "
                  "writes them to the file below in the data folder; put that file in the data "
                  "folder of the other device and tap IMPORT there. Import adds what is new, "
                  "keeps the further step of each camo challenge and removes nothing.",
                  type::body, {.align = TextAnchor::UpperLeft});
    view.transferFileText = &fact(transfer, "File", "FILE");
    ui::Node actions = transfer.row("Actions", {.spacing = space::m, .height = size::minTarget});
    ui::Node exportButton = captionedButton(
        actions, "Export",
        {.color = palette::accent, .width = size::wideActionButton, .height = size::minTarget},
        "EXPORT", type::controlOnAccent);
    ui::onTap(exportButton, view, &SettingsView::Export);
    // No text style is passed here, unlike for EXPORT, whose accent ground needs the matching
    // style; this caption takes the default of captionedButton.
    ui::Node importButton = captionedButton(actions, "Import",
                                            {.color = palette::surfaceRaised,
                                             .width = size::wideActionButton,
                                             .height = size::minTarget},
                                            "IMPORT");
    ui::onTap(importButton, view, &SettingsView::Import);
    // One status line serves both buttons, so a later message replaces the earlier one.
    view.statusText =
        &transfer.text("Status", "", type::detailBright, {.align = TextAnchor::UpperLeft});

    ui::Node demo = body.column("DemoContent", {.color = palette::surface,
                                                .padding = {space::l, space::l, space::l, space::l},
                                                .spacing = space::m,
                                                .fitHeight = ui::Fit::Preferred});
    demo.text("Caption", "DEMO CONTENT", type::captionAccent, {.wrap = false});
    demo.text("Explanation",
              "The app shows the bundled demo content. Its next version brings a few buffs and "
              "nerfs, a new weapon and a removed one, as a content update would.",
              type::body, {.align = TextAnchor::UpperLeft});
    // Twice the width of EXPORT, because the longer caption is kept on one line. The label is
    // added by hand here, so its centring has to be given too.
    ui::Node bring = demo.button(
        "BringUpdate",
        {.color = palette::accent, .width = size::wideActionButton * 2, .height = size::minTarget});
    bring.text("Label", "BRING THE DEMO UPDATE", type::controlOnAccent,
               {.align = TextAnchor::MiddleCenter, .wrap = false});
    ui::onTap(bring, view, &SettingsView::BringDemoUpdate);
    view.demoUpdateButton = &bring.object();
    view.demoUpdateStatus =
        &demo.text("Status", "", type::detailBright, {.align = TextAnchor::UpperLeft});
    // Box, button and status are kept separately, which lets the view change the button alone or
    // the whole part.
    view.demoUpdateBox = &demo.object();

    // No ground colour or padding here: the facts stand directly on the screen's background,
    // unlike the two boxes above.
    ui::Node about = body.column("About", {.spacing = space::l, .fitHeight = ui::Fit::Preferred});
    view.appVersionText = &fact(about, "AppVersion", "APP VERSION");
    view.contentVersionText = &fact(about, "ContentVersion", "CONTENT VERSION");
    view.dataFolderText = &fact(about, "DataFolder", "DATA FOLDER");
    // Hidden only once the tree is complete; showing it is up to whoever opens the settings.
    screen.show(false);
    return screen;
}

} // namespace zorvik
