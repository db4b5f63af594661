// node socket-server.js 2|4
// A socket.io server of that major version on a free loopback port. It prints its address.
const http = require('http').createServer();
const io = require(`socket.io-${process.argv[2]}`)(http, {
    path: '/v1/socket.io/',
    pingInterval: 50,
    pingTimeout: 60000,
});

io.use((socket, next) => {
    if (socket.handshake.query.t === 'good token&') return next();
    next(Object.assign(new Error('refused'), {data: {type: 'authentication_error'}}));
});

io.on('connection', socket => {
    socket.emit('welcome', 'नमस्ते', {n: 1});
    socket.on('echo', (argument, acknowledge) => acknowledge(null, argument));
    socket.on('drop', () => socket.conn.close());
    socket.on('dismiss', () => socket.disconnect());
    socket.conn.on('packet', ({type}) => {
        if (type === 'ping' || type === 'pong') socket.emit('heartbeat');
    });
});

http.listen(0, '127.0.0.1', () => console.log(`http://127.0.0.1:${http.address().port}`));
