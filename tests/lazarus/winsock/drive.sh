# The whole exchange runs by itself from Form_Load: the log holds the order
# of the events. Bind opens the server's socket (sckOpen) on its LocalPort
# before Listen. The server is polled before the client (it listened
# first), so its ConnectionRequest comes before the client's Connect;
# PeekData leaves the bytes for GetData; Chr$(233) travels as one byte
# (the ANSI code page); the server sees the client's Close as sckClosing
# (8); SendData on a closed socket is 40006 (sckBadState); a refused
# connection is the Error event's 10061 with State sckError (9). A UDP
# control is sckOpen (1) once bound, or once it sends its first datagram.
# A connected control's LocalPort is the port it used.
# Closed in its ConnectionRequest, the listening control accepts the
# caller itself.
log=$(cat <<'END'
bound 1
listening 2 on 47613
connecting 6
request accepted by 1: 7 127.0.0.1
client connected to 47613
waited for 7
sent
client send complete
server 1 got 7: hello 233
client peeks echo, 12 waiting
client got 12: 12 bytes, last 201, 0 left
client closed 0
server 1 sees the close: 8
send when closed: 40006
probe error 10061 Connection is forcefully rejected: 9
tcp done 0 0
udp sent 1 1
udp got ping (4) from 127.0.0.1
client port was set: True
server accepts on itself: 7
client connected to 47613
server sees the close: 8
END
)
expect_file "$scratch/events.txt" "$log"
screenshot done
# The sockets are closed: the program ends with its window.
close_window "$window"
expect_exit 0
