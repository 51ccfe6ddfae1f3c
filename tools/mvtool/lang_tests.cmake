# mvtool lang on the packs that the build installs beside it: what the program loads at start-up
# and the answers of the language manager and the skin image cache.
add_test(NAME mvtool.lang.listing COMMAND mvtool lang)
set_tests_properties(mvtool.lang.listing PROPERTIES PASS_REGULAR_EXPRESSION
    "^file\teng/strings\\.xml\tloaded\nfile\tgeneral/keyboard\\.xml\tloaded\nfile\tgeneral/menus\\.xml\tloaded\nfile\tgeneral/translit\\.xml\tloaded\nfile\trus/strings\\.xml\tloaded\nimage\tbackspace\tgeneral/backspace\\.png\nimage\tbutton_down_control\tgeneral/button_down_control\\.png\n.*image\tgps_off\tgeneral/GPS_off\\.png\n.*\nindex\tcontrolbuttons\tfullkeyboard\tgeneral/keyboard\\.xml\n.*index\tmenu\tGeneratedBookmarks\tgeneral/menus\\.xml\n.*\nlayout\t-\t0\talpha-ru\t1251\nlayout\t-\t1\talpha-eng\t1252\nlayout\tcap\t0\talpha-ru-cap\t1251\nlayout\tcap\t1\talpha-eng-cap\t1252\nstrings\t0\t[1-9][0-9]*\nstrings\t1251\t[1-9][0-9]*\ntranslit\t66\n$")

add_test(NAME mvtool.lang.texts_and_layouts COMMAND mvtool lang --codepage 1251
    --translate @within --language 1252 --translate @within --translate plain --translate @nokey
    --find menu main --find menu Main --next alpha-eng --prev ALPHA-RU --next numeric
    --has-all-layouts --translit "Щёлково Жуковка")
set_tests_properties(mvtool.lang.texts_and_layouts PROPERTIES PASS_REGULAR_EXPRESSION
    "^translate\tВ радиусе %s км\nlanguage\t1251\ntranslate\tWithin %s km\ntranslate\tplain\ntranslate\tnokey\nfind\tgeneral/menus\\.xml\nfind\t-\nnext\talpha-ru\nprev\talpha-eng\nnext\talpha-ru\nhas-all-layouts\t1\ntranslit\tShchelkovo Zhukovka\n$")

# A text whose transliteration does not fit the callers' 511 units comes back as it was.
string(REPEAT "Щ" 128 long_text)
add_test(NAME mvtool.lang.translit_bound COMMAND mvtool lang --translit "${long_text}")
set_tests_properties(mvtool.lang.translit_bound PROPERTIES PASS_REGULAR_EXPRESSION
    "^translit\t${long_text}\n$")

add_test(NAME mvtool.lang.images COMMAND mvtool lang
    --image button text - 1 --image General:Button_Next - eng 0 --image GPS_on - rus 0
    --image @GPSOn - - 0 --image selected - - 0
    --button text 118x104 1 "${CMAKE_CURRENT_BINARY_DIR}/lang_button_text.png"
    --button control 5x3 0 "${CMAKE_CURRENT_BINARY_DIR}/lang_button_small.png"
    --button missing 30x30 0 "${CMAKE_CURRENT_BINARY_DIR}/lang_button_missing.png")
set_tests_properties(mvtool.lang.images PROPERTIES PASS_REGULAR_EXPRESSION
    "^image\tbutton_down_text\t21x21\nimage\tbutton_next\t31x31\nimage\trus:gps_on\tnone\nimage\tgps on\tnone\nimage\tselected\t31x31\nbutton\ttext_118x104_1\t118x104\nbutton\tcontrol_5x3_0\t5x3\nbutton\tmissing_30x30_0\tnone\n$")

# A folder of test files laid out as packs: a file that does not parse is refused, the others load.
add_test(NAME mvtool.lang.refused_file
    COMMAND mvtool lang --packs "${PROJECT_SOURCE_DIR}/tests/tools" --has-all-layouts)
set_tests_properties(mvtool.lang.refused_file PROPERTIES PASS_REGULAR_EXPRESSION
    "^has-all-layouts\t0\n$")
add_test(NAME mvtool.lang.refused_listing COMMAND mvtool lang --packs "${PROJECT_SOURCE_DIR}/tests/tools")
set_tests_properties(mvtool.lang.refused_listing PROPERTIES PASS_REGULAR_EXPRESSION
    "file\tfixtures/menus\\.utf16\\.xml\tloaded\n.*file\tfixtures/unclosed\\.utf16\\.xml\trefused\n.*index\tmenu\tMain\tfixtures/menus\\.utf16\\.xml\n")
