# The list's menu item "Licencja" shows the licence-terms window; its links go to the
# desktop's URL opener, which the program never waits for, and its close button hides it.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
# The stand-in opener lingers on purpose; end the ones it recorded.
at_exit '[ -f "$RUNTIME/opener-pids" ] && xargs -r kill <"$RUNTIME/opener-pids" 2>/dev/null'

# A stand-in xdg-open: it records its arguments, then stays for half a minute, as a browser
# would, so a program that waited for it would stop answering.
mkdir "$RUNTIME/bin"
cat >"$RUNTIME/bin/xdg-open" <<OPENER
#!/bin/sh
echo \$\$ >>"$RUNTIME/opener-pids"
printf '%s\n' "\$#:\$*" >>"$RUNTIME/opened"
exec sleep 30
OPENER
chmod +x "$RUNTIME/bin/xdg-open"

opened() { [ -f "$RUNTIME/opened" ] && grep -qxF "$1" "$RUNTIME/opened"; }

PATH="$RUNTIME/bin:$PATH" start_program
wait_for_active_main_window

# A right click in the list opens its menu; "Licencja" is its last item.
xdotool mousemove --window "$WID" "$Form1_Lb_CX" "$Form1_Lb_CY" click 3
wait_until 5 menu_shown || fail "the list's menu did not open"
xdotool key Up Return
LICENCE=$(find_window '^Licencja programu$')
[ -n "$LICENCE" ] || fail "the menu item showed no licence window"
eval "$(xdotool getwindowgeometry --shell "$LICENCE")"
[ "$WIDTH" = $((328 + 8)) ] && [ "$HEIGHT" = $((262 + 22 + 8)) ] ||
    fail "licence window is ${WIDTH}x$HEIGHT"
import -window "$LICENCE" "$ARTIFACTS/licence-window.png"

# "Strona domowa:" ends at 101 like "Programista:" and, drawn in the face closest to the
# layout's font, starts near 101 - 77 = 24, well clear of the bevel at 8. The ink of the line
# between the bevel's edge and 101, once drawn: its left end in the window's client area.
CLIENT_X=$((Lice2_Label4_X - 120))
caption_ink() {
    import -window "$LICENCE" "$RUNTIME/licence.png"
    convert "$RUNTIME/licence.png" -crop "90x$Lice2_Label4_H+$((CLIENT_X + 11))+$Lice2_Label4_Y" \
        +repage -colorspace Gray -threshold 50% -negate -format '%@' info: 2>/dev/null
}
caption_drawn() {
    INK=$(caption_ink)
    [ "${INK%%x*}" -gt 40 ]
}
wait_until 5 caption_drawn || fail "no caption drawn left of the home-page link"
INK_LEFT=$((11 + $(sed 's/^[0-9]*x[0-9]*+\([0-9]*\)+.*/\1/' <<<"$INK")))
[ "$INK_LEFT" -ge 19 ] || fail "\"Strona domowa:\" starts at x = $INK_LEFT, next to the bevel"

# The home page's link, then the mail's, near their left ends.
xdotool mousemove --window "$LICENCE" $((Lice2_Label4_X + 5)) "$Lice2_Label4_CY" click 1
wait_until 3 opened "1:https://norvane.invalid/" || fail "the home-page link opened nothing"
xdotool mousemove --window "$LICENCE" $((Lice2_Label3_X + 5)) "$Lice2_Label3_CY" click 1
wait_until 3 opened "1:mailto:author@norvane.invalid?subject=" ||
    fail "the mail link opened nothing while the first opener still runs"
[ "$(wc -l <"$RUNTIME/opened")" = 2 ] || fail "unexpected openings: $(cat "$RUNTIME/opened")"

# The close button, right in the caption bar, hides the window; the program goes on.
xdotool mousemove --window "$LICENCE" "$Lice2_Close_CX" "$Lice2_Close_CY" click 1
hidden() { ! xdotool search --onlyvisible --name '^Licencja programu$' >/dev/null 2>&1; }
wait_until 3 hidden || fail "the close button did not hide the licence window"
kill -0 "$PROGRAM_PID" || fail "the program ended"
