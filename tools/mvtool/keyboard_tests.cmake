# mvtool menu --keyboard on the installed packs and the sample map: a street typed by multi-tap
# and by T9 keys lists the rows that mvtool search lists, and a second tap on a row hands the done
# button to the dialog. Letters list them in mvtool search's order; T9 keys, each looked up as it
# is typed, narrow the answer to the key before, which ranked Landstrasse first.
set(keyboard_scripts "${PROJECT_SOURCE_DIR}/tests/tools/keyboard")
set(landstrasse_rows
    "row\t0\t[0-9]+\t-\tAlte Landstrasse\nrow\t1\t[0-9]+\t-\tLandstrasse\n")
set(landstrasse_rows_t9
    "row\t0\t[0-9]+\t-\tLandstrasse\nrow\t1\t[0-9]+\t-\tAlte Landstrasse\n")
mvtool_search(keyboard_streets
    "^0\\|street\\|Alte Landstrasse\\|[^\n]*\n0\\|street\\|Landstrasse\\|[^\n]*\n$"
    --kind streets Landstrasse)
mvtool_search(keyboard_streets_t9
    "^0\\|street\\|Alte Landstrasse\\|[^\n]*\n0\\|street\\|Landstrasse\\|[^\n]*\n$"
    --t9 --kind streets 52637872773)

add_test(NAME mvtool.menu.keyboard_layout COMMAND mvtool menu alpha-eng --codepage 1252 --keyboard)
set_tests_properties(mvtool.menu.keyboard_layout PROPERTIES PASS_REGULAR_EXPRESSION
    "^layout\talpha-eng\t0\t10\t18\n(control\t[^\n]*\n)+control\t17\tScrollDown\t0\t198\t86\t238\t128\t\nkeyboard\t32\t0\t0\t196\t128\t0\t31\t196\t128\nedit\t\t0\t0\nlist\t0\t-1\t-1\t0\t3\n")

add_test(NAME mvtool.menu.keyboard_multitap
    COMMAND mvtool menu alpha-eng --codepage 1252 --keyboard --content "${sample_map}"
        --script "${keyboard_scripts}/multitap_landstrasse.txt")
set_tests_properties(mvtool.menu.keyboard_multitap PROPERTIES PASS_REGULAR_EXPRESSION
    "fired\t5JKL\t[^\n]*\nstep\t[0-9]+\talpha-eng-cap\t0\t5JKL\t0\nedit\t5\t0\t1\n.*\nedit\tLandstrasse\t11\t0\nlist\t0\t0\t[0-9]+\t2\t3\n${landstrasse_rows}step[^\n]*\nedit\tLandstrasse\t11\t0\nlist\t0\t1\t[0-9]+\t2\t3\n${landstrasse_rows}step[^\n]*\n[^\n]*\n[^\n]*\n${landstrasse_rows}dispatched\tButton_Done\n")

add_test(NAME mvtool.menu.keyboard_t9
    COMMAND mvtool menu alpha-eng --codepage 1252 --keyboard --t9 --content "${sample_map}"
        --script "${keyboard_scripts}/t9_landstrasse.txt")
set_tests_properties(mvtool.menu.keyboard_t9 PROPERTIES PASS_REGULAR_EXPRESSION
    "\nedit\t52637872773\t11\t0\nlist\t0\t0\t[0-9]+\t2\t4\n${landstrasse_rows_t9}step[^\n]*\nedit\t52637872773\t11\t0\nlist\t0\t1\t[0-9]+\t2\t4\n${landstrasse_rows_t9}step[^\n]*\n[^\n]*\n[^\n]*\n${landstrasse_rows_t9}dispatched\tButton_Done\n")
