null.o: /dev/null /usr/include/stdc-predef.h \
 /work/wt/engineorder/engine/core/Vec3.h
