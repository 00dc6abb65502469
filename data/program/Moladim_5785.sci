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
Thursday, 03:00:51 Israel standard time (UT+2): the molad of Tishrey 5785.
Each molad is the mean new moon of the fixed calendar,
29 days, 12 hours and 793 chalakim after the one before it.
The calendar tells it in Jerusalem mean time, the mean solar time of its
meridian, 35.21667 degrees east: 20 minutes 52 seconds ahead of this clock.
Molad Tishrey 5785: Thursday, October 3, 2024, 3:21 am and 13 chalakim.
(You can close this window by double clicking on a text line.)
[DateTime]
11/01/2024
15:44:55
0
[Comments]
 0
Friday, 15:44:55 Israel standard time: the molad of Cheshvan 5785,
Friday, November 1, 2024, 4:05 pm and 14 chalakim.
(You can close this window by double clicking on a text line.)
[DateTime]
12/01/2024
04:28:58
0
[Comments]
 0
Sunday, 04:28:58 Israel standard time: the molad of Kislev 5785,
Sunday, December 1, 2024, 4:49 am and 15 chalakim.
(You can close this window by double clicking on a text line.)
[DateTime]
12/30/2024
17:13:01
0
[Comments]
 0
Monday, 17:13:01 Israel standard time: the molad of Teves 5785,
Monday, December 30, 2024, 5:33 pm and 16 chalakim.
From one molad to the next: 29 days, 12 hours, 44 minutes and 1 chelek.
(You can close this window by double clicking on a text line.)
