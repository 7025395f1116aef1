# The caption bar's icons on the real display, with the desktop's icon theme in force, are
# the style's own, pixel for pixel.
source "$E2E_LIB"

OUT=$("$E2E_TOOLS/title_bar_icons" 2>/dev/null) || fail "an icon differs from the style's: $OUT"
for name in minimise maximise restore close; do
    grep -qx "same $name" <<<"$OUT" || fail "no comparison of the $name icon: $OUT"
done
grep -qx "style fusion" <<<"$OUT" ||
    fail "the desktop's style is not the one whose images are read: $OUT"
