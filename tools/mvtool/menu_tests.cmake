# mvtool menu on the packs that the build installs beside it, and on a pack of long menus that
# the tests install for themselves.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(menu_test_folder "${CMAKE_CURRENT_BINARY_DIR}/menu_tests")
file(WRITE "${menu_test_folder}/tap_each.txt"
    "down 5 5\nup 5 5\ndown 130 5\nup 130 5\ndown 5 110\nup 5 110\ndown 130 110\nup 130 110\n")
file(WRITE "${menu_test_folder}/page_twice.txt"
    "down 130 213\nup 130 213\ndown 130 213\nup 130 213\nkey Down\n")
file(WRITE "${menu_test_folder}/into_and_back.txt"
    "down 5 5\nup 5 5\nkey Action\ndown 130 5\nup 130 5\n# gone\n\nkey Escape\n")
file(WRITE "${menu_test_folder}/hold.txt" "down 5 5\nwait 450\nup 5 5\nwait 100\n")

add_test(NAME mvtool.menu.index_layout COMMAND mvtool menu index --codepage 1252)
set_tests_properties(mvtool.menu.index_layout PROPERTIES PASS_REGULAR_EXPRESSION
    "^(layout\tindex\t0\t4\t4\ncontrol\t0\tall\t0\t1\t1\t119\t105\tEverything\ncontrol\t1\taddr\t0\t121\t1\t239\t105\tAddress\ncontrol\t2\tplace\t0\t1\t107\t119\t211\tPlace\ncontrol\t3\tbookmarks\t0\t121\t107\t239\t211\tBookmarks\n)+$")

add_test(NAME mvtool.menu.landscape_layout
    COMMAND mvtool menu GeneratedCommandMenu --codepage 1251 --size 320x240)
set_tests_properties(mvtool.menu.landscape_layout PROPERTIES PASS_REGULAR_EXPRESSION
    "^layout\tGeneratedCommandMenu\t0\t12\t12\ncontrol\t0\topen\t0\t1\t1\t105\t59\t[^\t\n]+\n.*control\t11\texit\t0\t213\t181\t317\t239\t")

add_test(NAME mvtool.menu.tap_each_item
    COMMAND mvtool menu index --codepage 1252 --script "${menu_test_folder}/tap_each.txt")
set_tests_properties(mvtool.menu.tap_each_item PROPERTIES PASS_REGULAR_EXPRESSION
    "step\t1\tindex\t0\tall\t0\nfired\tall\t0\t0\ndispatched\tall\nstep\t2\tindex\t0\t-\t0\nstep\t3\tindex\t0\taddr\t0\nfired\taddr\t0\t0\ndispatched\taddr\nstep\t4\tindex\t0\t-\t0\n.*fired\tplace\t0\t0\ndispatched\tplace\n.*fired\tbookmarks\t0\t0\ndispatched\tbookmarks\nstep\t8\tindex\t0\t-\t0\n$")

# The long menu's pack, written as the build writes the installed ones.
add_test(NAME mvtool.menu.long_pack
    COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/langpack/install_pack_file.py"
        "${PROJECT_SOURCE_DIR}/tests/tools/menu_packs/long/menus.xml"
        "${menu_test_folder}/packs/long/menus.xml")
set_tests_properties(mvtool.menu.long_pack PROPERTIES FIXTURES_SETUP menu_long_pack)

add_test(NAME mvtool.menu.paging COMMAND mvtool menu long --packs "${menu_test_folder}/packs"
    --script "${menu_test_folder}/page_twice.txt")
set_tests_properties(mvtool.menu.paging PROPERTIES FIXTURES_REQUIRED menu_long_pack
    PASS_REGULAR_EXPRESSION
    "^(layout\tlong\t0\t5\t6\n(control\t[0-9]\t[a-z]+\t0\t[^\n]*\n)+control\t5\tButton_Next\t1\t121\t213\t239\t317\t\n)+step\t1\tlong\t0\tButton_Next\t0\nlayout\tlong\t5\t5\t4\ncontrol\t0\tsix\t0\t1\t1\t119\t105\t\n(control[^\n]*\n)+control\t3\tButton_Next\t1\t121\t213\t239\t317\t\nstep\t2\tlong\t5\tsix\t0\nstep\t3\tlong\t5\tButton_Next\t0\nlayout\tlong\t0\t5\t6\n(control[^\n]*\n)+step\t4\tlong\t0\tone\t0\nstep\t5\tlong\t0\tthree\t0\n$")

add_test(NAME mvtool.menu.submenu_and_back
    COMMAND mvtool menu start --packs "${menu_test_folder}/packs"
        --script "${menu_test_folder}/into_and_back.txt")
set_tests_properties(mvtool.menu.submenu_and_back PROPERTIES FIXTURES_REQUIRED menu_long_pack
    PASS_REGULAR_EXPRESSION
    "step\t2\tlong\t0\tone\t1\ndispatched\tone\nstep\t3\tlong\t0\tone\t1\n.*fired\ttwo\t0\t0\ndispatched\ttwo\nstep\t5\tlong\t0\t-\t1\nend\t2\n$")

add_test(NAME mvtool.menu.held_control COMMAND mvtool menu long --packs "${menu_test_folder}/packs"
    --repeat one --script "${menu_test_folder}/hold.txt")
set_tests_properties(mvtool.menu.held_control PROPERTIES FIXTURES_REQUIRED menu_long_pack
    PASS_REGULAR_EXPRESSION
    "step\t1\tlong\t0\tone\t0\nfired\tone\t1\t400\nstep\t2\tlong\t0\tone\t0\nfired\tone\t1\t450\ndispatched\tone\nstep\t3\tlong\t0\t-\t0\nstep\t4\tlong\t0\t-\t0\n$")

add_test(NAME mvtool.menu.png
    COMMAND mvtool menu index --size 480x640 --png "${menu_test_folder}/index.png")
set_tests_properties(mvtool.menu.png PROPERTIES PASS_REGULAR_EXPRESSION "^layout\tindex\t")
