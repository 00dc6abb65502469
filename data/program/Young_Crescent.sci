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
03/30/2025
19:00:00
0
[Comments]
 0
Sunday, March 30, 2025, 19:00 Israel standard time (UT+2):
the evening after the new moon of Nisan 5785, whose true conjunction
step 1 of the search finds on Shabbos, March 29, at 13:46.
The moon is about 29 hours old. After sunset it stands only 3 degrees
above the western horizon, with 2 percent of its disc lit.
(You can close this window by double clicking on a text line.)
[DateTime]
03/31/2025
19:15:00
0
[Comments]
 0
Monday, March 31, 19:15: a day later the crescent stands 14 degrees
above the western horizon, with 7 percent of its disc lit.
(You can close this window by double clicking on a text line.)
