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
10/03/2024
03:00:51
0
[Comments]
 0
Thursday, 03:00:51 Israel standard time (UT+2): the molad of Tishrey 5785,
Thursday, October 3, 2024, 3:21 am and 13 chalakim in Jerusalem mean time,
the mean solar time of the calendar's meridian, 35.21667 degrees east.
(You can close this window by double clicking on a text line.)
[DateTime]
10/02/2024
20:51:43
0
[Comments]
 0
Wednesday, 20:51:43 Israel standard time (18:51:43 UT): the true conjunction.
Step 1 of the search, by the least lunar phase seen from Jerusalem,
finds it here, 6 hours and 9 minutes before the molad.
The moon stands beside the sun, both below the western horizon.
The molad is a mean value: the true conjunction may fall hours from it.
(You can close this window by double clicking on a text line.)
