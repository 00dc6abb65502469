BrellQuarnet Script File
[Locations]
Jerusalem
Jerusalem
 35.21667
 31.78333
 762
 2
 35.21667
 31.78333
 762
 2
 0
[View]
 0
 0
 0
 0
 0
 0
[DateTime]
10/02/2024
14:00:00
0
[Comments]
 0
Wednesday, October 2, 2024, 14:00 Israel standard time (UT+2):
a time lapse across the new moon of Tishrey 5785, one hour per step.
The moon's right ascension is still less than the sun's:
the moon is west of the sun. Step 1 of the search finds the true
conjunction at 20:51:43.
(You can close this window by double clicking on a text line.)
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
 0
23:00: the moon's right ascension is now greater than the sun's:
the moon has passed the sun, eastwards, and the new month's moon begins.
(You can close this window by double clicking on a text line.)
