#pragma once

#include <string>

namespace mv::test {

// Menus of every shape the tests lay out: the default grid, a long menu, fixed rows, cells too
// tall, no items, no rows, far too many rows, gaps, links between menus and loose controls.
inline std::u16string MenuTestPack() {
    std::u16string twelve;
    for (int i = 0; i < 12; ++i) {
        const std::u16string n(1, static_cast<char16_t>(u'0' + i % 10));
        twelve += u"<item name=\"i" + std::u16string(i >= 10 ? u"1" : u"") + n + u"\"/>";
    }
    return u"<pack>"
           u"<stringtable><table><string name=\"hello\" value=\"Hello\"/></table></stringtable>"
           u"<menu name=\"grid\"><items><item name=\"a\" tip=\"@hello\"/><item name=\"b\"/>"
           u"<item name=\"c\"/><item name=\"d\"/><item name=\"e\"/><item name=\"f\"/></items>"
           u"</menu>"
           u"<menu name=\"twelve\"><items>" +
           twelve +
           u"</items></menu>"
           u"<menu name=\"fixed\" fixed=\"1\"><items><item name=\"a\"/><item name=\"b\"/>"
           u"</items></menu>"
           u"<menu name=\"tall\" minheight=\"1000\"><items><item name=\"a\"/></items></menu>"
           u"<menu name=\"narrow\" minwidth=\"100\" cols=\"3\" rows=\"1\" fixed=\"1\"><items>"
           u"<item name=\"a\"/><item name=\"b\"/><item name=\"c\"/></items></menu>"
           u"<menu name=\"noitems\"/>"
           u"<menu name=\"norows\" rows=\"0\"><items><item name=\"a\"/></items></menu>"
           u"<menu name=\"negative\" cols=\"-2\"><items><item name=\"a\"/></items></menu>"
           u"<menu name=\"huge\" rows=\"100000\" cols=\"100000\"><items><item name=\"a\"/>"
           u"<item name=\"b\"/></items></menu>"
           u"<menu name=\"gaps\" class=\"control\" fontsize=\"9\"><items><item name=\"a\"/>"
           u"<item tip=\"nameless\"/><item name=\"c\" class=\"text\" fontsize=\"12\"/></items>"
           u"</menu>"
           u"<menu name=\"links\"><items><item name=\"open\" submenu=\"grid\"/>"
           u"<item name=\"next\" nextmenu=\"twelve\"/>"
           u"<item name=\"both\" submenu=\"fixed\" nextmenu=\"twelve\"/>"
           u"<item name=\"menuback\"/><item name=\"leaf\"/><item name=\"gone\" "
           u"submenu=\"nowhere\"/>"
           u"</items></menu>"
           u"<menu name=\"std\"><items><item name=\"StdButtonNext\"/>"
           u"<item name=\"stdbuttonnext\"/><item name=\"StdButtonClose\"/>"
           u"<item name=\"StdButtonBack\"/><item name=\"open\" submenu=\"grid\"/>"
           u"<item name=\"x5\"/><item name=\"broken\" submenu=\"tall\"/></items></menu>"
           u"<menu name=\"done\"><items><item name=\"Button_Done\"/></items></menu>"
           u"<menu name=\"lone\"><items><item name=\"a\"/><item name=\"b\"/><item name=\"c\"/>"
           u"</items></menu>"
           u"<menu name=\"ctl\"><control name=\"short\" x=\"1\" y=\"2\" cx=\"3\"/>"
           u"<control name=\"whole\" tip=\"@hello\" x=\"10\" y=\"20\" cx=\"30\" cy=\"40\"/>"
           u"<items/></menu>"
           u"</pack>";
}

}  // namespace mv::test
