# cmdDeal (120, 120 twips -> its middle at 58, 20) makes three cards with
# New (As New, Set, a class's), a fourth in With New, and the default
# frmCard apart from them (loaded, read, unloaded).
"$XDOTOOL" mousemove --window "$window" 58 20 click 1
two=$(find_window "Card Two") || exit 1
three=$(find_window "Card Three") || exit 1
sleep 0.5
expect_file "$scratch/events.txt" "$(printf '%s\n' \
  'Load Card' 'Load Card' 'Card One=1 Card Two=22' \
  'Load Card' 'Default Card blank' 'Load Card' 'Card Three asked 1' \
  'Second held' 'Load Card' 'With New Card Four=4')"

# cmdTell on two of them (same place on each card): each click runs on
# its own instance, Me is that card, and raises Told on it: frmMain holds
# the second card WithEvents, the deck the third.
"$XDOTOOL" mousemove --window "$two" 58 20 click 1
sleep 0.5
"$XDOTOOL" mousemove --window "$three" 58 20 click 1
sleep 0.5
expect_file "$scratch/events.txt" "$(printf '%s\n' \
  'Load Card' 'Load Card' 'Card One=1 Card Two=22' \
  'Load Card' 'Default Card blank' 'Load Card' 'Card Three asked 1' \
  'Second held' 'Load Card' 'With New Card Four=4' 'Tell Card Two=held' \
  'Main heard Card Two=held' 'Tell Card Three=3' 'Deck heard Card Three=3')"

# cmdQuit (1800, 120 twips -> 170, 20): End.
"$XDOTOOL" mousemove --window "$window" 170 20 click 1
expect_exit
