BrellQuarnet Script File
[Comments]
 0
A time lapse across the new moon of Tishrei 5785, one hour per step.
(You can close this window by double clicking on a text line.)
[Timer]
10/02/2024
14:00:00
 40
[Timer]
10/02/2024
15:00:00
 40
[Timer]
10/02/2024
16:00:00
 40
[Timer]
10/02/2024
17:00:00
 40
[Timer]
10/02/2024
18:00:00
 40
[Timer]
10/02/2024
19:00:00
 40
[Timer]
10/02/2024
20:00:00
 40
[Timer]
10/02/2024
21:00:00
 40
[Timer]
10/02/2024
22:00:00
 40
[Timer]
10/02/2024
23:00:00
 40
[Comments]
 1
The moon has passed the sun: the new month's moon begins.
(You can close this window by double clicking on a text line.)
